/*
 * Each frame the steering input becomes a velocity on the ground plane, gravity is added as a
 * separate vertical speed, and the character controller moves by the sum. The leader turns towards
 * where it walks or, when it is all but still, towards an enemy that is attacking. `SetData` has
 * to come first, since the controller is used unchecked.
 */
#include "gameplay/swarm/leader/LeaderMovementController.h"

#include "engine/platform/Input.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/AntParts.h"
#include "gameplay/swarm/VirtualJoystick.h"

namespace Managements::Gameplay::Swarm::Leader {

using namespace Common::Extensions::VectorExtensions;

namespace {

constexpr float STEP_OFFSET = 0.1f;
constexpr float MIN_SQR_INPUT = 0.1f;       ///< For `IsMoving`.
constexpr float MIN_SQR_DIRECTION = 0.01f;  ///< Anything shorter does not turn the leader.

/// Any key takes over both axes from the stick.
Vec2 ReadSteering() {
    const Vec2 keys{Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical")};
    return keys != Vec2() ? keys : Fernhollow::UI::VirtualJoystick::InputVector();
}

}  // namespace

void LeaderMovementController::Describe(TypeBuilder<LeaderMovementController>& type) {
    type.Field("_rotationSpeed", &LeaderMovementController::_rotationSpeed)
        .Field("_gravity", &LeaderMovementController::_gravity)
        .Field("_groundedGravity", &LeaderMovementController::_groundedGravity)
        .Field("_animator", &LeaderMovementController::_animator)
        .Field("_attackController", &LeaderMovementController::_attackController);
}

void LeaderMovementController::SetData(Ref<Engine::CharacterController> controller, float moveSpeed) {
    _controller = controller;
    _controller->SetStepOffset(STEP_OFFSET);
    _moveSpeed = moveSpeed;
}

void LeaderMovementController::MoveUpdate() {
    const Vec3 direction = ToVector3XZ(ReadSteering());
    // Squared, so the stick must be pushed beyond about 0.32. At 0.3 (0.09 squared) the leader
    // still walks, but `IsMoving` stays false.
    _isMoving = Math::SqrLength(direction) > MIN_SQR_INPUT;

    const float seconds = Time::DeltaTime();
    // On the ground the speed is reset, so a long walk builds up no falling speed; in the air it
    // grows by gravity each frame.
    _verticalVelocity = _controller->IsGrounded() ? _groundedGravity : _verticalVelocity + _gravity * seconds;
    // Clamping keeps a diagonal on the keys, (1, 1), from being faster than a straight line, while
    // a half-pushed stick still gives half speed.
    const Vec3 velocity = Math::ClampLength(direction, 1) * _moveSpeed * SPEED_MULT;
    _controller->Move((velocity + Math::UP * _verticalVelocity) * seconds);

    if (Math::SqrLength(velocity) > MIN_SQR_DIRECTION) {
        AntParts::Turn(GetTransform(), velocity, _rotationSpeed);
    } else {
        FaceAttacker();
    }
    _animator->Move(std::min(glm::length(_controller->Velocity()), 1.0f));
}

// Applies no gravity and leaves `_verticalVelocity` as it was.
void LeaderMovementController::Halt() {
    _isMoving = false;
    if (_controller->Velocity() != Vec3()) _controller->Move({});
    _animator->Move(0);
}

void LeaderMovementController::RotateToTarget(const Vec3& point) {
    AntParts::Turn(GetTransform(), point - GetTransform().Position(), _rotationSpeed);
}

void LeaderMovementController::FaceAttacker() {
    if (!_attackController) return;
    const Ref<IEnemy> attacker = _attackController->GetClosestEnemy(Common::Enums::EEnemyState::Attack);
    if (!attacker) return;
    // Flattened, so that a difference in height does not count. Within 0.1 units there is no
    // usable direction, and the leader keeps its heading.
    const Vec3 offset = ToVectorXZ(attacker->Position() - GetTransform().Position());
    if (Math::SqrLength(offset) > MIN_SQR_DIRECTION) AntParts::Turn(GetTransform(), offset, _rotationSpeed);
}

}  // namespace Managements::Gameplay::Swarm::Leader
