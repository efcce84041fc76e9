#pragma once

namespace UI {

void RegisterIndicatorTypes();

}  // namespace UI
