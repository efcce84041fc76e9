#pragma once

#include "engine/physics/CharacterController.h"
#include "gameplay/swarm/leader/LeaderAttackController.h"

namespace Managements::Gameplay::Swarm::Leader {

/// Steers the leader by the keyboard or the joystick.
class LeaderMovementController final : public Component {
public:
    static constexpr float SPEED_MULT = 1.15f;

    static void Describe(TypeBuilder<LeaderMovementController>& type);

    void SetData(Ref<Engine::CharacterController> controller, float moveSpeed);
    void UpdateData(float moveSpeed) { _moveSpeed = moveSpeed; }
    void SetAnimator(Ref<Engine::Animator> animator) { _animator->SetAnimator(animator); }

    /// Once a frame.
    void MoveUpdate();
    /// For a leader that cannot be steered, so that it does not run on the spot.
    void Halt();
    /// One frame's turn.
    void RotateToTarget(const Vec3& point);

    /// Whether it is being steered with more than a light touch.
    bool IsMoving() const { return _isMoving; }

private:
    void FaceAttacker();

    float _rotationSpeed = 720;   ///< Degrees per second.
    float _gravity = -9.81f;      ///< Units per second squared.
    float _groundedGravity = -1;  ///< The vertical speed that keeps it on the ground.
    Ref<AntAnimator> _animator;
    Ref<LeaderAttackController> _attackController;  ///< Optional.

    Ref<Engine::CharacterController> _controller;
    float _verticalVelocity = 0;
    float _moveSpeed = 0;  ///< Units per second, before `SPEED_MULT`.
    bool _isMoving = false;
};

}  // namespace Managements::Gameplay::Swarm::Leader
