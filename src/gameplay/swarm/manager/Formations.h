#pragma once

#include "engine/Prelude.h"

namespace Common::Enum {

enum class EFormationType { Line = 1, Circle, Grid, Wedge };

}  // namespace Common::Enum

namespace Managements::Gameplay::Swarm::Formations {

/// A square root by Newton's method, from half of `x`: too large for a large `x` and few iterations.
float SqrtFast(float x, int iterations);

/// On the ground plane, that fraction of a full turn anticlockwise from the x axis.
Vec3 PointOnRing(float turns, float radius);

struct FormationPlace {
    static constexpr int NO_ROW = -1;

    Vec3 offset;  ///< In the leader's frame: x to its side, negative z behind it.
    int row = NO_ROW;
};

class IFormationPattern {
public:
    virtual ~IFormationPattern() = default;
    virtual FormationPlace GetOffset(int index, int totalUnits) const = 0;
};

/// Rows of 3, 4, 5 and so on, which spread with the square root of the swarm's size.
class WedgePattern final : public IFormationPattern {
public:
    static constexpr float SLOPE_MULTIPLIER = 0.5f;

    explicit WedgePattern(float spacing) : _spacing(spacing) {}

    FormationPlace GetOffset(int index, int totalUnits) const override;
    void UpdateSpacing(float spacing) { _spacing = spacing; }

private:
    float _spacing;
};

class LinePattern final : public IFormationPattern {
public:
    explicit LinePattern(float spacing = 0.6f) : _spacing(spacing) {}

    FormationPlace GetOffset(int index, int totalUnits) const override;

private:
    float _spacing;
};

class GridPattern final : public IFormationPattern {
public:
    explicit GridPattern(float spacing = 0.6f) : _spacing(spacing) {}

    FormationPlace GetOffset(int index, int totalUnits) const override;

private:
    float _spacing;
};

/// Rings around the leader.
class CirclePattern final : public IFormationPattern {
public:
    static constexpr float SPACING = 0.6f;
    static constexpr float RADIUS_STEP = 1;

    explicit CirclePattern(float radius = 1.5f) : _radius(radius) {}

    FormationPlace GetOffset(int index, int totalUnits) const override;

private:
    float RingRadius(int ring) const { return _radius + static_cast<float>(ring) * RADIUS_STEP; }
    int RingCapacity(int ring) const;

    float _radius;  ///< Of the innermost ring.
};

}  // namespace Managements::Gameplay::Swarm::Formations
