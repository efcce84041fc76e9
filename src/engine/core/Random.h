#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

/// A small generator (PCG32) that gives the same numbers for a seed everywhere.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    /// `max` is not included; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// The game's one generator, seeded by the application. Main thread only.
/// What runs only when there is a window must use a `RandomSequence` of its own, or drawing would change the game.
namespace Random {

RandomSequence& Shared();

inline float Value() { return Shared().Value(); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

/// A version 4 GUID in its usual form of 36 characters.
std::string Guid();

}  // namespace Random

}  // namespace Engine
