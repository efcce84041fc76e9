#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& center, const Vec3& extents) { return {center - extents, center + extents}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other);
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// The smallest box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The volume that a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true of a box just outside a corner.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;  ///< Their normals point inwards.
};

}  // namespace Engine
