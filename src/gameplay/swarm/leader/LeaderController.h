#pragma once

#include "frame/contracts/IUserInterfaceService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/swarm/Nest.h"
#include "gameplay/swarm/leader/IFootSound.h"
#include "gameplay/swarm/leader/LeaderAttackController.h"
#include "gameplay/swarm/leader/LeaderCarryController.h"
#include "gameplay/swarm/leader/LeaderMovementController.h"
#include "gameplay/swarm/leader/ObstacleDetector.h"

namespace Managements::Gameplay::Swarm::Leader {

/// The ant that the player steers: its stats, its death and return, and the parts that walk, fight and carry.
class LeaderController final : public Component, public IAnt, public ISetuppable {
public:
    static constexpr float RE_SPAWN_DELAY = 4;  ///< Seconds.

    static void Describe(TypeBuilder<LeaderController>& type);

    void Initialize(IServiceProvider& services) override;
    void Setup() override { _indicatorManager->Setup(); }
    /// Once, after `SetBody`. `setNestTarget` is told the nest that the leader enters, and null as it leaves.
    void SetData(const SwarmStats& stats, Ref<Transform> spawnPoint, Action<Ref<Nest>> setNestTarget);
    /// For a new rank.
    void UpdateData(const SwarmStats& stats);

    const SwarmStats& SwarmData() const override { return _swarmStats; }
    Vec3 Position() const override { return GetTransform().Position(); }
    Vec3 AttackPosition() const override { return Position(); }
    Ref<AntBody> GetAntBody() const override { return _antBody; }
    bool IsDead() const override { return _npcHealth->IsDead(); }
    bool IsLeader() const override { return true; }
    void TakeDamage(float damage) override;
    void SetBody(Ref<AntBody> bodyTemplate) override;

    std::span<const Ref<IEnemy>> Enemies() const { return _attack->Enemies(); }
    bool IsCarry() const { return _carry->IsCarrying(); }
    int CarryCount() const { return static_cast<int>(_carry->CarriedItems().size()); }
    int CarrySize() const { return _carry->CarrySize(); }
    bool IsMoving() const { return _movement->IsMoving(); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void UpdateLeader();
    void FixedUpdateLeader();
    void OnStatUpgraded(EUpgradeType upgradeType, ESwarmType swarmType);
    void Die();
    void Respawn();
    void SetSolid(bool isSolid);

    Ref<NpcHealth> _npcHealth;
    Ref<LeaderMovementController> _movement;
    Ref<LeaderAttackController> _attack;
    Ref<LeaderCarryController> _carry;
    Ref<AntAnimator> _animator;
    Ref<ObstacleDetector> _obstacleDetector;
    Ref<IFootSound> _footSoundContrtoller;  ///< Optional.
    Ref<ISetuppable> _indicatorManager;
    Ref<Transform> _meshRoot;
    Ref<SceneObject> _levelUpParticle;  ///< Both particle objects switch themselves off again.
    Ref<SceneObject> _deathParticle;
    /// The leader's silhouette where the boss, the swarm or the scenery stand in front of it.
    Color _seeThroughColor{1, 1, 1, 0};

    Ref<Engine::CharacterController> _controller;
    Action<Ref<Nest>> _setNestTarget;
    Ref<Nest> _nest;  ///< That the leader stands in.
    Ref<Transform> _spawnPoint;
    Ref<AntBody> _antBody;
    SwarmStats _swarmStats;

    IEvent* _event = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    IAnalytic* _analytic = nullptr;
    IVibrationService* _vibrationService = nullptr;
    Services::Abstraction::Swarm::ISwarmUpgradeService* _swarmUpgradeService = nullptr;
    Services::Abstraction::IUserInterfaceService* _userInterfaceService = nullptr;
};

}  // namespace Managements::Gameplay::Swarm::Leader
