#include "gameplay/enemies/NpcAnimator.h"

#include "engine/animation/Animator.h"

namespace Managements::Gameplay {

namespace {

constexpr Engine::AnimatorId MOVE_SPEED = "MoveSpeed";
constexpr Engine::AnimatorId MOVE_MULTIPLIER = "MoveMultiplier";
constexpr Engine::AnimatorId ATTACK = "Attack";
constexpr Engine::AnimatorId DIE = "Die";
constexpr Engine::AnimatorId RESET = "Reset";

}  // namespace

void NpcAnimator::Describe(TypeBuilder<NpcAnimator>& type) {
    type.Field("animator", &NpcAnimator::_animator).Field("baseSpeed", &NpcAnimator::_baseSpeed);
}

void NpcAnimator::Move(float normalizedSpeed, float realtimeSpeed) {
    if (!_animator) return;
    _animator->SetFloat(MOVE_SPEED, Math::Clamp01(normalizedSpeed));
    _animator->SetFloat(MOVE_MULTIPLIER, _baseSpeed > 0 ? realtimeSpeed / _baseSpeed : 1);
}

void NpcAnimator::Idle() {
    if (_animator) _animator->SetFloat(MOVE_SPEED, 0);
}

void NpcAnimator::Attack() {
    if (_animator) _animator->SetTrigger(ATTACK);
}

void NpcAnimator::ResetAttack() {
    if (!_animator) return;
    _animator->ResetTrigger(ATTACK);
    _animator->SetTrigger(RESET);
}

void NpcAnimator::Die() {
    if (_animator) _animator->SetTrigger(DIE);
}

void NpcAnimator::ResetAnimator() {
    if (!_animator) return;
    Idle();
    _animator->ResetTrigger(DIE);
    ResetAttack();
}

void NpcAnimator::SetEnable(bool isEnable) {
    if (_animator) _animator->SetEnabled(isEnable);
}

}  // namespace Managements::Gameplay
