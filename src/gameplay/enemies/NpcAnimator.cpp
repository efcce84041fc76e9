/*
 * Translates movement, attack and death into floats and triggers of one animator. Speed goes in as
 * two values, a blend between rest and motion and a playback rate, while triggers are raised and
 * withdrawn in pairs of calls.
 */
#include "gameplay/enemies/NpcAnimator.h"

#include "engine/animation/Animator.h"

namespace Managements::Gameplay {

void NpcAnimator::Describe(TypeBuilder<NpcAnimator>& type) {
    type.Field("animator", &NpcAnimator::_animator).Field("baseSpeed", &NpcAnimator::_baseSpeed);
}

void NpcAnimator::Move(float normalizedSpeed, float realtimeSpeed) {
    if (!_animator) return;
    _animator->SetFloat(MoveSpeedFloat, Math::Clamp01(normalizedSpeed));
    // At a base speed of 2, moving at 3 plays the legs at 1.5 times their rate. A base speed of 0
    // or less falls back to the normal rate instead of dividing.
    _animator->SetFloat(MoveMultiplierFloat, _baseSpeed > 0 ? realtimeSpeed / _baseSpeed : 1);
}

void NpcAnimator::Idle() {
    if (_animator) _animator->SetFloat(MoveSpeedFloat, 0);
}

void NpcAnimator::Attack() {
    if (_animator) _animator->SetTrigger(AttackTrigger);
}

void NpcAnimator::ResetAttack() {
    if (!_animator) return;
    _animator->ResetTrigger(AttackTrigger);
    _animator->SetTrigger(ResetTrigger);
}

void NpcAnimator::Die() {
    if (_animator) _animator->SetTrigger(DieTrigger);
}

void NpcAnimator::ResetAnimator() {
    if (!_animator) return;
    Idle();
    _animator->ResetTrigger(DieTrigger);
    ResetAttack();
}

void NpcAnimator::SetEnable(bool isEnable) {
    if (_animator) _animator->SetEnabled(isEnable);
}

}  // namespace Managements::Gameplay
