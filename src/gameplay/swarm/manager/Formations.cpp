/*
 * Turns a unit's index into an offset from the leader, and a row where the pattern has rows. The
 * patterns hold only their dimensions, so the same index, swarm size and spacing give the same
 * place.
 */
#include "gameplay/swarm/manager/Formations.h"

#include <cmath>

namespace Managements::Gameplay::Swarm::Formations {

namespace {

constexpr float FULL_TURN = 2 * Math::PI;
constexpr int SQRT_ITERATIONS = 3;
constexpr int FIRST_WEDGE_ROW = 3;  ///< Units.

}  // namespace

float SqrtFast(float x, int iterations) {
    if (x <= 0) return 0;
    float root = x / 2;
    // For 16 and three rounds: 8, 5, 4.1, 4.001. For 100 it only gets down to about 10.8.
    for (int i = 0; i < iterations; ++i) root = (root + x / root) / 2;
    return root;
}

Vec3 PointOnRing(float turns, float radius) {
    const float angle = turns * FULL_TURN;
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

FormationPlace WedgePattern::GetOffset(int index, int totalUnits) const {
    int row = 0;
    int column = index;
    // Takes off full rows until the rest fits. Index 8 loses 3, then 4, and ends in row 2 at
    // column 1, one `spread` to the side of the middle.
    for (; column >= FIRST_WEDGE_ROW + row; ++row) column -= FIRST_WEDGE_ROW + row;

    const float middle = (FIRST_WEDGE_ROW + row - 1) / 2.0f;
    const float spread = _spacing * SLOPE_MULTIPLIER * SqrtFast(totalUnits, SQRT_ITERATIONS);
    return {{(column - middle) * spread, 0, -(row + 1) * _spacing}, row};
}

FormationPlace LinePattern::GetOffset(int index, int /*totalUnits*/) const { return {{0, 0, -(index + 1) * _spacing}}; }

FormationPlace GridPattern::GetOffset(int index, int totalUnits) const {
    // Rounded down, so 10 units make 3 columns and the last one starts a fourth row.
    const int columns = static_cast<int>(SqrtFast(totalUnits, SQRT_ITERATIONS));
    const int row = columns > 0 ? index / columns : 0;
    const int column = index - row * columns;
    return {{(column - (columns - 1) * 0.5f) * _spacing, 0, -(row + 1) * _spacing}, row};
}

FormationPlace CirclePattern::GetOffset(int index, int /*totalUnits*/) const {
    const int ring = std::max(0, static_cast<int>(std::floor(std::sqrt(index * SPACING / Math::PI) - _radius + 0.5f)));
    for (int inner = 0; inner < ring; ++inner) index -= RingCapacity(inner);
    return {PointOnRing(static_cast<float>(index) / RingCapacity(ring), RingRadius(ring)), 0};
}

int CirclePattern::RingCapacity(int ring) const {
    // At least 1, since `GetOffset` divides by it. A radius of 1.5 holds 15.
    return std::max(1, static_cast<int>(RingRadius(ring) * FULL_TURN / SPACING));
}

}  // namespace Managements::Gameplay::Swarm::Formations
