/*
 * Maps linear progress to eased progress with one closed formula for each curve; both ends are
 * settled before the formulas run.
 */
#include "engine/animation/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {

float Evaluate(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) return Math::Clamp01(progress);
    constexpr float overshoot = 1.70158f;  // A tenth of the way.
    const float t = progress;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutSine: return std::sin(Math::PI * t / 2);
        case Ease::InOutSine: return (1 - std::cos(Math::PI * t)) / 2;
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        // InBack mirrored in both directions: at 0.5 InBack gives about -0.088, so this gives
        // about 1.088, past the end before it settles.
        case Ease::OutBack: return 1 - Evaluate(Ease::InBack, rest);
    }
    return t;
}

}  // namespace Engine
