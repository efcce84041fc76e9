#pragma once

#include <fmt/format.h>

#include <string>

namespace UI {

/// Up to seven significant digits, which hides a float's rounding errors; in exponent form beyond.
inline std::string GeneralFormat(float value) { return fmt::format("{:.7G}", value); }

}  // namespace UI
