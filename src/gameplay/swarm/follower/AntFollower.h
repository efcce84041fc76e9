#pragma once

#include "gameplay/statemachine/StateMachineSystem.h"
#include "gameplay/swarm/AntAnimator.h"
#include "gameplay/swarm/AntBody.h"
#include "gameplay/swarm/follower/IAntFollowerShare.h"

namespace Managements::Gameplay::Swarm::Follower {

/// One ant of the swarm. It is told its slot, its enemy, its nest and whether to look for loot; its states do the rest.
class AntFollower final : public Component, public IAntFollowerShare, public IAnt, public IInitializable {
public:
    static constexpr float DESTROY_DELAY = 3;  ///< Seconds for which its body stays.

    static void Describe(TypeBuilder<AntFollower>& type);

    /// Does nothing for a follower that comes back from the pool.
    void Initialize(IServiceProvider& services) override;
    /// Brings it to life, after `SetBody`. `onFollowerDie` is called when its dead body has gone.
    void SetData(const SwarmStats& stats, Action<AntFollower&> onFollowerDie);
    /// For a new rank or an upgrade.
    void UpdateData(const SwarmStats& stats);
    /// Once a frame.
    void UpdateTask();

    void SetSlotPosition(const Vec3& position) { _slotPosition = position; }
    void SetEnemyTarget(Ref<IEnemy> enemy, const Vec3& offset, bool isCircling);
    void SetNestTarget(Ref<Nest> nest) { _targetNest = nest; }
    void SearchForCarryItem(bool isOn) { _searchForItem = isOn; }
    bool IsCarry() const { return _carriedItem; }

    const SwarmStats& SwarmData() const override { return _swarmData; }
    Vec3 Position() const override { return GetTransform().Position(); }
    Vec3 AttackPosition() const override { return Position(); }
    Ref<AntBody> GetAntBody() const override { return _antBody; }
    bool IsDead() const override { return _npcHealth->IsDead(); }
    bool IsLeader() const override { return false; }
    void TakeDamage(float damage) override;
    void SetBody(Ref<AntBody> bodyTemplate) override;

    bool SearchForItem() const override { return _searchForItem; }
    const FollowerShareData& GetFollowerShareData() const override { return *_followerShareData; }
    float Scale() const override { return GetTransform().LocalScale().x; }
    bool HaveRotateToEnemy() const override { return _haveRotateToEnemy; }
    Vec3 SlotPosition() const override { return _slotPosition; }
    float RemainingDistance() const override { return _agent ? _agent->RemainingDistance() : 0; }
    Ref<IEnemy> Enemy() const override { return _enemy; }
    Ref<NpcNavigator> Agent() const override { return _agent; }
    Vec3 EnemyOffset() const override { return _enemyOffset; }
    Ref<Collectable> CarriedItem() const override { return _carriedItem; }
    void SetCarriedItem(Ref<Collectable> item) override { _carriedItem = item; }
    Ref<Collectable> TargetCollectableItem() const override;
    Ref<Transform> CarryPoint() const override { return _antBody->CarryPoint(); }
    Ref<Nest> TargetNest() const override { return _targetNest; }
    IAudioEffect& AudioEffect() const override { return *_audioEffect; }

    void SetDestination(const Vec3& point) override;
    void RotateToPoint(const Vec3& point) override;
    void DropItems() override;
    void PlayAttackAnimation(bool isOn) override { _animator->Attack(isOn, 1); }
    void DropToNest(Nest& nest) override;
    void PickUp() override;
    void PlayBiteAnimation(bool isOn) override { _animator->Bite(isOn); }
    void SetCollectable(Ref<Collectable> item) override;
    void SetSpeedFactor(float factor) override;
    void AttackToEnemy() override;

private:
    void BuildStateMachine();
    void LetGoOfItems();
    void Die();
    void Vanish();

    // What a follower's every frame reads comes first and together: a swarm has a thousand of them.
    Systems::StateMachine::Core::StateMachineSystem _stateMachine;
    Ref<NpcNavigator> _agent;
    Ref<AntAnimator> _animator;
    Ref<IEnemy> _enemy;
    Vec3 _enemyOffset;
    bool _haveRotateToEnemy = false;
    bool _searchForItem = false;
    Vec3 _slotPosition;
    Ref<AntBody> _antBody;
    Ref<Collectable> _carriedItem;
    Ref<Collectable> _targetCollectableItem;
    Ref<Nest> _targetNest;
    Ref<FollowerShareData> _followerShareData;

    Ref<NpcHealth> _npcHealth;
    Ref<SceneObject> _levelUpParticle;
    Ref<Transform> _meshRoot;
    SwarmStats _swarmData;
    Action<AntFollower&> _onFollowerDie;
    float _speedRandomFactor = 1;  ///< A little above 1, so that it can catch up with the leader.
    bool _isInitialized = false;

    IEvent* _event = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    ILocationService* _locationService = nullptr;
    IPool* _pool = nullptr;
};

}  // namespace Managements::Gameplay::Swarm::Follower
