#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace Engine::Physics {

/// Everything within `radius` of the hull of a few points in world space. Two points make a capsule or a sphere, three
/// a triangle of a mesh, eight a box.
struct Convex {
    std::array<Vec3, 8> points;
    int count = 0;
    float radius = 0;

    static Convex Capsule(const Vec3& from, const Vec3& to, float radius) { return {{from, to}, 2, radius}; }
    static Convex Sphere(const Vec3& center, float radius) { return Capsule(center, center, radius); }
    static Convex Box(const Bounds& box, const Mat4& toWorld);

    Bounds GetBounds() const;
    void Translate(const Vec3& offset);
};

struct Gap {
    float distance = 0;  ///< Negative by as much as the shapes overlap.
    Vec3 normal;         ///< The unit direction in which the first shape gets away from the second.
};

Gap GapBetween(const Convex& first, const Convex& second);

}  // namespace Engine::Physics
