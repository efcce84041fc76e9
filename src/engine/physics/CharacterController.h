#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule that is moved by hand, and is stopped by the colliders on the layers in its "blockedBy" (by default all).
/// To teleport it, set its transform's position.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    /// Goes as far as it can, sliding along what is in the way. It applies no gravity, and does nothing while disabled.
    void Move(const Vec3& motion);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return _isGrounded; }
    /// How far the last move really went, per second of its frame.
    Vec3 Velocity() const { return _velocity; }

    /// The height of the tallest thing that it walks up onto.
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float height) { _stepOffset = height; }

    /// While this is off it can still move, but no query, trigger or other controller finds it.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Pushes `body` out of the obstacles, and returns how deep in them it still is.
    float PushOut(Physics::Convex& body);
    Vec3 WayOut(const Physics::Convex& body, const Physics::Convex& obstacle, const Physics::Gap& gap) const;
    bool IsFooting(const Physics::Convex& body, const Physics::Convex& obstacle, const Physics::Gap& gap) const;

    LayerMask _blockedBy = LayerMask::All();
    float _stepOffset = 0.3f;
    bool _detectCollisions = true;
    bool _isGrounded = false;
    Vec3 _velocity;
    std::vector<Physics::Convex> _obstacles;  ///< Those within reach of the current stride.
};

}  // namespace Engine
