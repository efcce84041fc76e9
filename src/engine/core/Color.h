#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless set.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    static Color FromVec4(const Vec4& channels) { return {channels.x, channels.y, channels.z, channels.w}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

}  // namespace Engine
