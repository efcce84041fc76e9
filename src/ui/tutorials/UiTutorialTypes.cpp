#include "ui/tutorials/UiTutorialTypes.h"

#include "ui/tutorials/UiTutorialData.h"

namespace Managements::Gameplay::Tutorial {

void RegisterUiTutorialTypes() { Engine::RegisterTypes<UiTutorialData>(); }

}  // namespace Managements::Gameplay::Tutorial
