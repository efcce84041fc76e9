#include "ui/UiTypes.h"

namespace UI {

void RegisterUiTypes() {}

}  // namespace UI
