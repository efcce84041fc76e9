/*
 * Turns a collider's settings into a convex shape in world space. Hull caches what BuildHull makes
 * and remakes it when the transform's version has moved on; Reshape drops that cache for changes
 * the transform knows nothing of. Enabling and disabling add the collider to the physics world and
 * take it out, and CollectPieces supplies the shapes that gaps are measured against.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/World.h"

namespace Engine {

using Physics::Convex;

namespace {

// Written as a negation so that NaN is refused along with negative numbers. It throws before the
// caller assigns, so the old radius stays.
float CheckedRadius(float radius) {
    if (!(radius >= 0)) throw std::invalid_argument("A radius cannot be negative");
    return radius;
}

/// How much a transform stretches each of its own axes.
Vec3 AxisLengths(const Transform& transform) { return glm::abs(transform.WorldScale()); }

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::_isTrigger).Field("notices", &Collider::_notices);
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    const Convex probe = Convex::Sphere(point, 0);
    std::optional<Physics::Gap> nearest;
    for (const Convex& piece : Physics::World::Get().PiecesOf(*this, Hull().GetBounds().Grown(1))) {
        const Physics::Gap gap = GapBetween(probe, piece);
        if (!nearest || gap.distance < nearest->distance) nearest = gap;
    }
    // The normal points from the piece to the probe, so going back along it lands on the surface:
    // for a sphere of radius 1 at the origin and the point (3, 0, 0), the distance is 2 and the
    // result (1, 0, 0). With no pieces the point itself comes back.
    return nearest && nearest->distance > 0 ? point - nearest->normal * nearest->distance : point;
}

void Collider::OnEnable() { Physics::World::Get().Add(*this); }

void Collider::OnDisable() { Physics::World::Get().Remove(*this); }

const Convex& Collider::Hull() const {
    const std::uint32_t version = GetTransform().Version();
    if (std::exchange(_hullVersion, version) != version) _hull = BuildHull();
    return _hull;
}

void Collider::Reshape() {
    _hullVersion = 0;
    if (IsActiveAndEnabled()) Physics::World::Get().Reshape(*this);
}

void Collider::CollectPieces(const Bounds&, std::vector<Convex>& pieces) const { pieces.push_back(Hull()); }

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Extends<Collider>()
        .Field("center", &SphereCollider::_center)
        .Field("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = CheckedRadius(radius);
    Reshape();
}

Convex SphereCollider::BuildHull() const {
    const Vec3 scale = AxisLengths(GetTransform());
    return Convex::Sphere(GetTransform().TransformPoint(_center), _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Extends<Collider>()
        .Field("center", &CapsuleCollider::_center)
        .Field("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = CheckedRadius(radius);
    Reshape();
}

Convex CapsuleCollider::BuildHull() const {
    const Transform& transform = GetTransform();
    const int axis = static_cast<int>(_direction);
    const Vec3 scale = AxisLengths(transform);
    // The thickness follows the larger scale of the two axes across the capsule, which for Y are Z
    // and X.
    const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Half the height less the round cap: height 2 and radius 0.5 leave 0.5 on either side of the
    // center. The clamp turns a capsule that is too short for its caps into a sphere.
    const float halfCore = std::max(_height * scale[axis] / 2 - radius, 0.0f);
    const Vec3 toEnd = Math::Normalized(Vec3(transform.LocalToWorld()[axis])) * halfCore;
    const Vec3 center = transform.TransformPoint(_center);
    return Convex::Capsule(center - toEnd, center + toEnd, radius);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Extends<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

Convex BoxCollider::BuildHull() const {
    return Convex::Box({_center - _size * 0.5f, _center + _size * 0.5f}, GetTransform().LocalToWorld());
}

}  // namespace Engine
