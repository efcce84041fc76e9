/*
 * Translates what an ant does into parameters of its animator. Movement, idling and attacking set
 * floats and bools that last until changed, while death and reset are triggers. ResetAnimator puts
 * the parameters back to neutral so that the animator can serve again after a death.
 */
#include "gameplay/swarm/AntAnimator.h"

#include "engine/animation/Animator.h"

namespace Managements::Gameplay::Swarm {

namespace {

using Engine::AnimatorId;

constexpr AnimatorId MOVE_SPEED("MoveSpeed");
constexpr AnimatorId SPEED_MULTI("SpeedMulti");
constexpr AnimatorId IDLE_TYPE("IdleType");
constexpr AnimatorId ATTACK_TYPE("AttackType");
constexpr AnimatorId ATTACK("Attack");
constexpr AnimatorId ATTACK_MULTI("AttackMulti");
constexpr AnimatorId BITE("Bite");
constexpr AnimatorId DIE("Die");
constexpr AnimatorId RESET("Reset");

// Maps a requested type into 0 to 1: -1 gives a random value, 0.3 stays 0.3 and 4 becomes 1.
float Variant(float type) { return type < 0 ? Random::Value() : std::min(type, 1.0f); }

}  // namespace

void AntAnimator::Describe(TypeBuilder<AntAnimator>& type) {
    type.Field("animator", &AntAnimator::_animator).Field("baseSpeed", &AntAnimator::_baseSpeed);
}

void AntAnimator::Move(float speed) {
    if (!_animator) return;
    _animator->SetFloat(MOVE_SPEED, Math::Clamp01(speed));
    // The blend input stops at 1 but the playback rate does not: speed 3 over a base of 2 gives 1
    // and 1.5. A base of 0 or less plays at 1 instead of dividing by it.
    _animator->SetFloat(SPEED_MULTI, _baseSpeed > 0 ? speed / _baseSpeed : 1);
}

void AntAnimator::Idle(float idleType) {
    if (!_animator) return;
    _animator->SetFloat(MOVE_SPEED, 0);
    _animator->SetFloat(IDLE_TYPE, Variant(idleType));
}

void AntAnimator::Attack(bool attack, float attackType) {
    if (!_animator) return;
    _animator->SetBool(ATTACK, attack);
    // Ending an attack leaves the type as it was.
    if (attack) _animator->SetFloat(ATTACK_TYPE, Variant(attackType));
}

void AntAnimator::Bite(bool bite) {
    if (_animator) _animator->SetBool(BITE, bite);
}

void AntAnimator::Die() {
    if (_animator) _animator->SetTrigger(DIE);
}

void AntAnimator::ResetAnimator() {
    if (!_animator) return;
    _animator->SetFloat(SPEED_MULTI, 1);
    _animator->SetFloat(MOVE_SPEED, 0);
    _animator->SetFloat(IDLE_TYPE, 0);
    _animator->SetFloat(ATTACK_TYPE, 0);
    _animator->SetBool(ATTACK, false);
    _animator->SetFloat(ATTACK_MULTI, 1);
    // A death trigger still pending would otherwise outlive the reset.
    _animator->ResetTrigger(DIE);
    _animator->SetTrigger(RESET);
}

void AntAnimator::SetAttackSpeed(float attackSpeed) { _animator->SetFloat(ATTACK_MULTI, attackSpeed); }

void AntAnimator::ReStartAttack() { _animator->Play("Attack"); }

}  // namespace Managements::Gameplay::Swarm
