/*
 * Measures the gap between two convex shapes, each a core of a few points with a radius around it.
 * GapBetween puts the core with fewer points first, has BetweenCores choose a method, and then
 * takes both radii off the distance. Segments against segments or triangles are solved directly,
 * and whatever involves larger cores goes to Bullet's GJK and EPA solvers. Normals point from the
 * second shape to the first throughout, so a swapped pair gets its normal turned round.
 */
#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <span>

#include "engine/physics/BulletVectors.h"

namespace Engine::Physics {

namespace {

constexpr float TINY = 1e-12f;  ///< A squared length that counts as none.

/// The shortest vector from a point of the segment `c`-`d` to a point of the segment `a`-`b`.
Vec3 BetweenSegments(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // A sphere's core is a segment without length; it gets fraction 0, its start, instead of a
    // division by zero.
    const auto fraction = [](float along, float lengthSquared) {
        return lengthSquared > TINY ? Math::Clamp01(along / lengthSquared) : 0;
    };
    const Vec3 first = b - a;
    const Vec3 second = d - c;
    const Vec3 across = glm::cross(first, second);
    // Where the endless lines come closest, clamped to the first segment; parallel ones start from
    // `a`. Projecting onto the second segment and back onto the first then corrects for the
    // clamping.
    const float start = fraction(glm::dot(glm::cross(c - a, second), across), Math::SqrLength(across));
    const Vec3 onSecond = c + second * fraction(glm::dot(a + first * start - c, second), Math::SqrLength(second));
    return a + first * fraction(glm::dot(onSecond - a, first), Math::SqrLength(first)) - onSecond;
}

Gap AlongOffset(const Vec3& offset) {
    const float distance = glm::length(offset);
    // A zero offset has no direction, so a fixed one keeps the normal a unit vector.
    return {distance, distance > 0 ? offset / distance : Math::RIGHT};
}

Gap SegmentToTriangle(const Vec3& a, const Vec3& b, std::span<const Vec3, 3> corners) {
    const Vec3 face = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const auto isOverFace = [&](const Vec3& point) {
        for (int i = 0; i < 3; ++i) {
            if (glm::dot(glm::cross(corners[(i + 1) % 3] - corners[i], point - corners[i]), face) < 0) return false;
        }
        return true;
    };

    // A triangle without area has no usable normal and is treated as its edges alone.
    if (Math::SqrLength(face) > TINY) {
        Vec3 normal = glm::normalize(face);
        const float side = glm::dot(a + b - corners[0] * 2.0f, normal);
        // The normal is turned to the side on which the segment's middle lies. A middle exactly in
        // the plane takes the upper side.
        if (side < 0 || (side == 0 && normal.y < 0)) normal = -normal;
        const float heightA = glm::dot(a - corners[0], normal);
        const float heightB = glm::dot(b - corners[0], normal);
        // Negative if the segment goes through the plane: heights 3 and -1 give -1, and the
        // crossing is 3 / (3 + 1) = 0.75 of the way from `a` to `b`.
        const float lowest = std::min(heightA, heightB);
        // The point of the segment that is nearest to the triangle's plane: an end, or where it goes through.
        const Vec3 nearest = lowest < 0 ? Math::Lerp(a, b, heightA / (heightA - heightB)) : heightA < heightB ? a : b;
        if (isOverFace(nearest)) return {lowest, normal};
    }

    Vec3 shortest = BetweenSegments(a, b, corners[2], corners[0]);
    for (int i = 0; i < 2; ++i) {
        const Vec3 offset = BetweenSegments(a, b, corners[i], corners[i + 1]);
        if (Math::SqrLength(offset) < Math::SqrLength(shortest)) shortest = offset;
    }
    return AlongOffset(shortest);
}

Gap BetweenHulls(const Convex& first, const Convex& second) {
    using Points = std::array<btVector3, 8>;
    // Both shapes are moved by the same offset, which leaves the gap as it is but keeps the
    // numbers small, and so precise, far from the world's origin.
    const auto toShape = [origin = first.points[0]](const Convex& convex, Points& points) {
        for (int i = 0; i < convex.count; ++i) points[i] = ToBullet(convex.points[i] - origin);
        btConvexPointCloudShape shape(points.data(), convex.count, {1, 1, 1}, false);
        shape.setMargin(0);
        return shape;
    };
    // The Bullet shapes point into these arrays and do not copy them, so the arrays must outlive
    // the shapes.
    Points firstPoints;
    Points secondPoints;
    const btConvexPointCloudShape a = toShape(first, firstPoints);
    const btConvexPointCloudShape b = toShape(second, secondPoints);
    const btTransform& inPlace = btTransform::getIdentity();
    const btVector3 guess(0, 1, 0);

    btGjkEpaSolver2::sResults result;
    const auto between = [&result] { return AlongOffset(FromBullet(result.witnesses[0] - result.witnesses[1])); };
    if (btGjkEpaSolver2::Distance(&a, inPlace, &b, inPlace, guess, result)) return between();
    // Reached when the cores overlap. If this solver finds no answer either, the cores count as
    // just touching, with the way out upwards.
    if (!btGjkEpaSolver2::Penetration(&a, inPlace, &b, inPlace, guess, result, false)) return {0, Math::UP};
    return {result.distance, FromBullet(result.normal)};
}

Gap BetweenCores(const Convex& first, const Convex& second) {
    if (first.count > 2 || second.count > 3) return BetweenHulls(first, second);
    const Vec3& a = first.points[0];
    const Vec3& b = first.points[1];
    if (second.count == 3) return SegmentToTriangle(a, b, std::span(second.points).first<3>());
    return AlongOffset(BetweenSegments(a, b, second.points[0], second.points[1]));
}

}  // namespace

Convex Convex::Box(const Bounds& box, const Mat4& toWorld) {
    Convex convex{.count = 8};
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose between min and max on each axis: 5 is binary 101, which takes
        // the largest x, the smallest y and the largest z.
        convex.points[i] = toWorld * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    }
    return convex;
}

Bounds Convex::GetBounds() const {
    Bounds bounds{points[0], points[0]};
    for (int i = 1; i < count; ++i) bounds.Include(points[i]);
    return bounds.Grown(radius);
}

void Convex::Translate(const Vec3& offset) {
    for (int i = 0; i < count; ++i) points[i] += offset;
}

Gap GapBetween(const Convex& first, const Convex& second) {
    // For a box and then a sphere the counts are 8 and 2, so they are measured as sphere and box,
    // and the normal is negated afterwards.
    const bool isInOrder = first.count <= second.count;
    const Gap gap = isInOrder ? BetweenCores(first, second) : BetweenCores(second, first);
    return {gap.distance - first.radius - second.radius, isInOrder ? gap.normal : -gap.normal};
}

}  // namespace Engine::Physics
