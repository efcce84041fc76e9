#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutSine,
    InOutSine,
    InBack,   ///< Draws back before it goes.
    OutBack,  ///< Overshoots a little.
};

/// Bends a progress from 0 to 1. The ends are exact.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
