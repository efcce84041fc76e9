#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace Engine::Physics {

/// An axis-aligned box in world space.
struct Aabb {
    Vec3 min;
    Vec3 max;

    static Aabb Around(const Vec3& point, float reach) { return {point - reach, point + reach}; }

    Aabb Including(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    std::array<Vec3, 8> Corners() const;
};

/// Everything within `radius` of the hull of a few points in world space. Two points make a capsule or a sphere, three
/// a triangle of a mesh, eight a box.
struct Convex {
    std::array<Vec3, 8> points;
    int count = 0;
    float radius = 0;

    static Convex Capsule(const Vec3& from, const Vec3& to, float radius) { return {{from, to}, 2, radius}; }
    static Convex Sphere(const Vec3& center, float radius) { return Capsule(center, center, radius); }

    Aabb GetBounds() const;
    void Translate(const Vec3& offset);
};

struct Gap {
    float distance = 0;  ///< Negative by as much as the shapes overlap.
    Vec3 normal;         ///< The unit direction in which the first shape gets away from the second.
};

Gap GapBetween(const Convex& first, const Convex& second);

}  // namespace Engine::Physics
