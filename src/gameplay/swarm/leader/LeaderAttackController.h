#pragma once

#include <array>
#include <span>

#include "engine/physics/Collider.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/swarm/AntAnimator.h"
#include "gameplay/swarm/CircleDashedLine.h"
#include "gameplay/swarm/SwarmNames.h"

namespace Managements::Gameplay::Swarm::Leader {

class LeaderCarryController;

/// Finds the enemies around the leader, and bites or chews the nearest if it is within reach.
class LeaderAttackController final : public Component, public IInitializable {
public:
    static constexpr float ATTACK_RADIUS = 0.3f;  ///< From the mouth to the enemy's collider, on the ground plane.

    static void Describe(TypeBuilder<LeaderAttackController>& type);

    void Initialize(IServiceProvider& services) override;
    void SetData(Delegate<bool()> isCarry, const SwarmStats& stats);
    void UpdateAttackSpeed(float attackSpeed);
    void UpdateAttackDamage(float damage) { _attackDamage = damage; }

    /// Once a physics step. It also fights, and announces the leader's attack state.
    void DetectEnemies();

    /// Those detected in the last physics step, the dead too; nearest to the mouth first while the leader lives.
    std::span<const Ref<IEnemy>> Enemies() const { return _enemies; }
    /// The living one in that state that is nearest to the mouth, or null.
    Ref<IEnemy> GetClosestEnemy(Common::Enums::EEnemyState state) const;
    Vec3 AttackPoint() const { return _attackPoint->Position(); }
    float AttackSpeed() const { return _attackSpeed; }
    /// Whether it chewed in the last physics step.
    bool IsBitting() const { return _isBitting; }

private:
    ELeaderAttackState Fight();
    void Strike(IEnemy& enemy);
    void Chew(IEnemy& body);
    void SetTargetEnemy(IEnemy& enemy);
    float SqrDistanceToMouth(const IEnemy& enemy) const { return Math::SqrLength(enemy.Position() - AttackPoint()); }

    Engine::LayerMask _enemyLayer;
    float _enemyDetectionRadius = 2;
    float _enemyDetectionRadiusWhenCarry = 1;
    Ref<AntAnimator> _animator;
    Ref<Transform> _attackPoint;  ///< The mouth.
    Ref<CircleDashedLine> _rangeCircle;
    Ref<LeaderCarryController> _leaderCarryController;
    Ref<NpcHealth> _npcHealth;

    std::array<Ref<Engine::Collider>, 20> _enemyResults;
    std::vector<Ref<IEnemy>> _enemies;
    Ref<IEnemy> _targetEnemy;  ///< The living enemy that it last attacked.
    Delegate<bool()> _isCarry;
    double _nextAttack = 0;  ///< The game time of the next bite; 0 for at once.
    float _detectionRadius = 0;
    float _attackSpeed = 1;
    float _attackDamage = 0;
    bool _isBitting = false;

    IEvent* _event = nullptr;
    IAudioEffect* _effect = nullptr;
    IPool* _pool = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;
};

}  // namespace Managements::Gameplay::Swarm::Leader
