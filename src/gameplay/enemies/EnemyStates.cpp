/*
 * Implements four behaviours of a living enemy, each steering it through IEnemy on every update.
 * Each state reports itself and sets its own speed on entry, which matters because an attack
 * leaves the speed at 0. Chase and escape re-aim at intervals of PATH_UPDATE_INTERVAL, while
 * patrol and attack keep clocks based on the enemy's stats. None of them chooses the next state.
 */
#include "gameplay/enemies/EnemyStates.h"

#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/IAnt.h"
#include "services/vibration/IVibrationService.h"

namespace Managements::Gameplay::Enemy::States {

using Common::Enums::EEnemyState;
using Services::Abstraction::Ant::IAnt;

void PatrolState::OnEnterState(IState* /*pastState*/) {
    _enemy.SetState(EEnemyState::Patrol);
    _isWaiting = false;
    _enemy.Navigator().SetSpeed(_enemy.Data().MoveSpeed());
}

void PatrolState::OnStateUpdate() {
    using Common::Extensions::VectorExtensions::ToVector3XZ;

    // The time starts at 0, so the first walk begins at once. Entering the state again does not
    // clear it, so a rest that is still running is finished first.
    if (!_isWaiting && Time::Now() >= _nextMoveTime) {
        _isWaiting = true;
        _enemy.MoveTo(_enemy.InitialPosition() + ToVector3XZ(Random::InsideUnitCircle() * _enemy.Data().MoveRadius()));
    }
    if (_isWaiting && _enemy.Navigator().IsReached()) {
        _isWaiting = false;
        _nextMoveTime = Time::Now() + _enemy.Data().RestTime();
    }
}

void ChaseState::OnEnterState(IState* /*pastState*/) {
    _enemy.SetState(EEnemyState::Chase);
    _nextPathUpdateTime = 0;
    _enemy.Navigator().SetSpeed(_enemy.Data().ChaseEscapeSpeed());
    if (_vibrationService != nullptr) _vibrationService->PlayVibrate();
}

void ChaseState::OnStateUpdate() {
    const Ref<IAnt> ant = _enemy.TargetAnt();
    if (!ant || Time::Now() < _nextPathUpdateTime) return;

    const Vec3 aim = ant->AttackPosition();
    // With the ant 3 units away the destination lies 2.5 units ahead, on the enemy's side of it.
    _enemy.MoveTo(aim - Math::Normalized(aim - _enemy.Position()) * ATTACK_DISTANCE);
    _nextPathUpdateTime = Time::Now() + PATH_UPDATE_INTERVAL;
}

void AttackState::OnEnterState(IState* /*pastState*/) {
    _enemy.SetState(EEnemyState::Attack);
    WindUp();
    _enemy.Navigator().SetSpeed(0);
}

void AttackState::OnStateUpdate() {
    const Ref<IAnt> ant = _enemy.TargetAnt();
    if (!ant) {
        WindUp();
        return;
    }

    const float angle = Math::Angle(_enemy.Rotation(), Math::LookRotation(ant->Position() - _enemy.Position()));
    _enemy.RotateTo(ant->Position());
    if (angle > ROTATION_THRESHOLD) {
        // Losing the facing restarts the delay, so the next blow needs a full AttackDelay of
        // unbroken aim.
        WindUp();
        _enemy.Animator().ResetAttack();
        return;
    }

    _enemy.Animator().Attack();
    if (Time::Now() >= _nextAttackTime) {
        ant->TakeDamage(_enemy.AttackDamage());
        _nextAttackTime = Time::Now() + 2 * _enemy.Data().AttackDelay();
    }
}

void AttackState::OnExitState(IState* /*newState*/) {
    _nextAttackTime = 0;
    _enemy.Animator().ResetAttack();
}

void EscapeState::OnEnterState(IState* /*pastState*/) {
    _enemy.SetState(EEnemyState::Escape);
    _nextPathUpdateTime = 0;
    _enemy.Navigator().SetSpeed(_enemy.Data().ChaseEscapeSpeed());
}

void EscapeState::OnStateUpdate() {
    const Ref<IAnt> ant = _enemy.TargetAnt();
    if (!ant || Time::Now() < _nextPathUpdateTime) return;

    const Vec3 away = Math::Normalized(_enemy.Position() - ant->Position());
    // The direction is taken from the ant, but the distance is laid off from home: with a radius
    // of 8 and the ant due west, the goal is 8 units east of the home point.
    _enemy.MoveTo(_enemy.InitialPosition() + away * _enemy.Data().ChaseEscapeRadius());
    _nextPathUpdateTime = Time::Now() + PATH_UPDATE_INTERVAL;
}

}  // namespace Managements::Gameplay::Enemy::States
