#pragma once

#include <vector>

#include "engine/physics/Convex.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace Physics {
class World;
}

/// A shape that follows its object's position, rotation and scale. While it is enabled, queries find it on its object's
/// layer, and it blocks character controllers unless it is a trigger.
///
/// A trigger notices character controllers, and besides them only the colliders on the layers in its "notices". Both
/// objects get `OnTriggerEnter` and `OnTriggerExit` at the end of a physics step. Disabling a collider counts as
/// leaving; one that has been destroyed leaves unannounced.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    LayerMask Notices() const { return _notices; }
    void SetNotices(LayerMask layers) { _notices = layers; }

    /// The point of the collider nearest to `point`: `point` itself if it is inside. It need not be enabled.
    Vec3 ClosestPoint(const Vec3& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Its shape in world space; for a mesh, a box around it.
    const Physics::Convex& Hull() const;
    /// To be called when a field that `BuildHull` reads has changed.
    void Reshape();

private:
    friend class Physics::World;

    virtual Physics::Convex BuildHull() const = 0;
    /// Appends the convex pieces that it is made of; it may leave out those that are not within `region`.
    virtual void CollectPieces(const Bounds& region, std::vector<Physics::Convex>& pieces) const;

    bool _isTrigger = false;
    LayerMask _notices;
    mutable Physics::Convex _hull;
    mutable std::uint32_t _hullVersion = 0;  ///< Of the transform, whose versions start at 1.
};

/// Under an uneven scale it grows with the largest axis.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    /// Before scaling.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Physics::Convex BuildHull() const override;

    Vec3 _center;
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    /// Before scaling.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Physics::Convex BuildHull() const override;

    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2;  ///< From tip to tip; up to twice the radius it is a sphere.
    Axis _direction = Axis::Y;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    Physics::Convex BuildHull() const override;

    Vec3 _center;
    Vec3 _size{1};
};

}  // namespace Engine
