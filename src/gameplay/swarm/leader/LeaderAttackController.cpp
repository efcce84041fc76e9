/*
 * Each physics step, DetectEnemies gathers the enemies in range and lets Fight choose between
 * biting, chewing and doing neither; the outcome goes out as an event. Fight looks only at the
 * enemy nearest to the mouth: a living one within reach is struck once the wait since the last
 * bite is over, a dead one is chewed. Both make the leader let go of its load through
 * LeaderCarryController. SetData must run before the first step, since DetectEnemies calls the
 * delegate that it stores.
 */
#include "gameplay/swarm/leader/LeaderAttackController.h"

#include "engine/physics/Physics.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/AntParts.h"
#include "gameplay/swarm/leader/LeaderCarryController.h"

namespace Managements::Gameplay::Swarm::Leader {

using Common::Extensions::VectorExtensions::DistanceXZ;

void LeaderAttackController::Describe(TypeBuilder<LeaderAttackController>& type) {
    type.Field("_enemyLayer", &LeaderAttackController::_enemyLayer)
        .Field("_enemyDetectionRadius", &LeaderAttackController::_enemyDetectionRadius)
        .Field("_enemyDetectionRadiusWhenCarry", &LeaderAttackController::_enemyDetectionRadiusWhenCarry)
        .Field("_animator", &LeaderAttackController::_animator)
        .Field("_attackPoint", &LeaderAttackController::_attackPoint)
        .Field("_rangeCircle", &LeaderAttackController::_rangeCircle)
        .Field("_leaderCarryController", &LeaderAttackController::_leaderCarryController)
        .Field("_npcHealth", &LeaderAttackController::_npcHealth);
}

void LeaderAttackController::Initialize(IServiceProvider& services) {
    _event = services.GetService<IEvent>();
    _effect = services.GetService<IAudioEffect>();
    _pool = services.GetService<IPool>();
    _taskRunner = services.GetService<ITaskRunner>();
    _progressService = services.GetService<Services::Abstraction::IProgressService>();
    _enemies.reserve(_enemyResults.size());
}

void LeaderAttackController::SetData(Delegate<bool()> isCarry, const SwarmStats& stats) {
    UpdateAttackSpeed(stats.SwarmAttackSpeed);
    _isCarry = std::move(isCarry);
    _attackDamage = stats.SwarmDamage;
}

// Strike divides by this speed, so it must be above 0. The animator gets the same value, which
// keeps the animation in step with the bites.
void LeaderAttackController::UpdateAttackSpeed(float attackSpeed) {
    _attackSpeed = attackSpeed;
    _animator->SetAttackSpeed(attackSpeed);
}

void LeaderAttackController::DetectEnemies() {
    const float radius = _isCarry() ? _enemyDetectionRadiusWhenCarry : _enemyDetectionRadius;
    if (radius != _detectionRadius) {
        _detectionRadius = radius;
        _rangeCircle->SetRadius(radius);
    }

    const int count = Engine::Physics::OverlapSphere(GetTransform().Position(), radius, _enemyResults, _enemyLayer);
    _rangeCircle->GetSceneObject().SetActive(count > 0);
    _enemies.clear();
    for (const Ref<Engine::Collider>& collider : std::span(_enemyResults).first(count)) {
        const Ref<IEnemy> enemy = collider->GetComponent<IEnemy>();
        // An enemy with several colliders can turn up once for each, yet is listed once. Enemies
        // in locked areas are left out.
        if (enemy && std::ranges::count(_enemies, enemy) == 0 && _progressService->IsAreaUnlocked(enemy->Area())) {
            _enemies.push_back(enemy);
        }
    }
    // Living before dead. This order lasts only if Fight returns early for a dead leader;
    // otherwise it sorts again by distance.
    std::ranges::sort(_enemies, {}, [](const Ref<IEnemy>& enemy) { return enemy->IsDead(); });

    BroadcastEvent(_event, EEventType::OnLeaderAttackStateChanged, Fight());
}

Ref<IEnemy> LeaderAttackController::GetClosestEnemy(Common::Enums::EEnemyState state) const {
    Ref<IEnemy> closest;
    for (const Ref<IEnemy>& enemy : _enemies) {
        if (!enemy || enemy->IsDead() || enemy->CurrentState() != state) continue;
        if (!closest || SqrDistanceToMouth(*enemy) < SqrDistanceToMouth(*closest)) closest = enemy;
    }
    return closest;
}

// The animations and the flag are cleared first, so that each early return leaves the leader
// neither attacking nor chewing.
ELeaderAttackState LeaderAttackController::Fight() {
    _isBitting = false;
    _animator->Attack(false);
    _animator->Bite(false);
    if (_enemies.empty() || _npcHealth->IsDead()) {
        _nextAttack = 0;
        return ELeaderAttackState::Patrol;
    }

    std::ranges::sort(_enemies, {}, [this](const Ref<IEnemy>& enemy) { return SqrDistanceToMouth(*enemy); });
    IEnemy& nearest = *_enemies.front();
    if (nearest.IsDead() && nearest.IsBitten()) {
        _nextAttack = 0;
        return ELeaderAttackState::Patrol;
    }
    const Vec3 mouth = AttackPoint();
    // Out of reach, _nextAttack is kept, so stepping away and back does not bring the next bite
    // forward.
    if (DistanceXZ(nearest.GetCollider().ClosestPoint(mouth), mouth) >= ATTACK_RADIUS) {
        return ELeaderAttackState::Patrol;
    }

    if (nearest.IsDead()) {
        Chew(nearest);
        return ELeaderAttackState::Biting;
    }
    SetTargetEnemy(nearest);
    _animator->Attack(true, 0);
    if (_nextAttack == 0 || Time::Now() > _nextAttack) Strike(nearest);
    return ELeaderAttackState::Attack;
}

void LeaderAttackController::Strike(IEnemy& enemy) {
    // The target event fires only for a new enemy, so a load gathered between two bites at the
    // same one has to be dropped here.
    _leaderCarryController->Drop();
    _animator->ReStartAttack();
    // At speed 2 the wait is half the base duration. A speed changed meanwhile counts from the
    // next strike on.
    _nextAttack = Time::Now() + AntParts::BASE_ATTACK_DURATION / _attackSpeed;
    _effect->PlaySound({ESwarmAudio::LeaderAttack2});
    enemy.TakeDamage(_attackDamage, true);
    AntParts::PlayAttackParticle(*_pool, *_taskRunner, AttackPoint());
}

void LeaderAttackController::Chew(IEnemy& body) {
    // The next living enemy is then bitten without a wait.
    _nextAttack = 0;
    _leaderCarryController->Drop();
    // While this is set, LeaderCarryController::CarryUpdate picks nothing up.
    _isBitting = true;
    body.TakeBite();
    _animator->Bite(true);
}

void LeaderAttackController::SetTargetEnemy(IEnemy& enemy) {
    if (_targetEnemy == &enemy) return;
    _targetEnemy = enemy;
    BroadcastEvent(_event, EEventType::OnTargetEnemyChanged, _targetEnemy);
}

}  // namespace Managements::Gameplay::Swarm::Leader
