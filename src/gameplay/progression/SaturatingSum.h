#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Services::Data {

/// Stops at the ends of `int` instead of wrapping.
inline int SaturatingSum(std::int64_t first, std::int64_t second) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(first + second, Limits::min(), Limits::max()));
}

}  // namespace Services::Data
