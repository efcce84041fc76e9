/*
 * Merges and transforms axis-aligned boxes, and tests them against six planes taken from a
 * camera's matrix.
 */
#include "engine/render/Bounds.h"

namespace Engine {

void Bounds::Include(const Bounds& other) {
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the reach of all three axes: half sizes of 1 and 1, turned by 45
    // degrees, reach 0.71 + 0.71 = 1.41.
    const Vec4 extents = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return Around(matrix * Vec4(Center(), 1), extents);
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view while its clip x, y and z lie between -w and w, so w + x and w - x
        // must not be negative.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    for (const Vec4& plane : _planes) {
        // Takes the corner that lies farthest inwards. If even that one is outside a plane, the
        // whole box is.
        const float deepest = plane.x * (plane.x > 0 ? box.max.x : box.min.x) +
                              plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                              plane.z * (plane.z > 0 ? box.max.z : box.min.z);
        if (deepest + plane.w < 0) return false;
    }
    return true;
}

}  // namespace Engine
