#include "ui/UiTypes.h"

#include "ui/screenstack/ScreenStackTypes.h"

namespace UI {

void RegisterUiTypes() { RegisterScreenStackTypes(); }

}  // namespace UI
