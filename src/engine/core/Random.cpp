/*
 * Steps one 64-bit state and scrambles its old value into 32 bits, from which the other draws are
 * made. Results depend on the order of calls, so an added draw shifts those after it.
 */
#include "engine/core/Random.h"

#include <bit>

namespace Engine {

RandomSequence::RandomSequence(std::uint64_t seed) {
    Next();
    _state += seed;
    Next();
}

std::uint32_t RandomSequence::Next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

// Keeps 24 bits, which a float holds exactly, so rounding cannot reach 1.
float RandomSequence::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

float RandomSequence::Range(float min, float max) { return Math::Lerp(min, max, Value()); }

int RandomSequence::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Takes the high half of the product: for a span of 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec2 RandomSequence::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the two draws; function arguments would leave it open.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Math::SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomSequence::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Math::SqrLength(point) <= 1) return point;
    }
}

RandomSequence& Random::Shared() {
    static RandomSequence sequence;
    return sequence;
}

// Uses 31 draws of the shared sequence.
std::string Random::Guid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Range(0, 16)];
        if (digit == 'y') digit = "89ab"[Range(0, 4)];
    }
    return guid;
}

}  // namespace Engine
