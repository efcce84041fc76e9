#pragma once

namespace UI {

void RegisterScreenStackTypes();

}  // namespace UI
