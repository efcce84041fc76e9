/*
 * Holds the state of one creature and answers most questions about it by forwarding to its data,
 * health, navigator and animator. The references registered in Describe are used without a null
 * check, so they must be assigned before Setup. TakeDamage, MoveTo, RotateTo and SetState act on
 * the living creature, while TakeBite matters once it is dead. Accordingly the target fields serve
 * the time before death, and the chewing timers and progress bar the time after it.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/ViewPool.h"
#include "gameplay/enemies/ChewingSound.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/enemies/NpcAnimator.h"
#include "gameplay/enemies/NpcNavigator.h"
#include "gameplay/health/NpcHealth.h"
#include "gameplay/statemachine/StateMachineSystem.h"
#include "gameplay/swarm/IAnt.h"
#include "services/analytics/Analytics.h"

namespace Services::Abstraction {
class ILocationService;
class IProgressService;
class IUpgradeService;
namespace Swarm {
class ISwarmUpgradeService;
}
}  // namespace Services::Abstraction

namespace Managements::Gameplay {
class BitingProgressBarUI;
class LootMeatController;
}  // namespace Managements::Gameplay

namespace Managements::Gameplay::Enemy {

class BodyPartController;

/// One creature, from its spawning until its body has melted away.
/// Its spawner calls `Initialize`, `SetIsBoss`, `Setup` and `SetArea`, in that order.
class EnemyController final : public Component,
                              public Services::Abstraction::IEnemy,
                              public ISetuppable,
                              public Engine::ViewPool::IPooledView {
public:
    using EEnemyState = Common::Enums::EEnemyState;
    using EEnemyType = Common::Enums::EEnemyType;
    using IAnt = Services::Abstraction::Ant::IAnt;

    static constexpr std::string_view ANTS_LAYER = "Ants";
    // Also the most colliders that one search can look at; in a denser crowd some ants may go
    // unseen.
    static constexpr int ANT_DETECTION_BUFFER_SIZE = 30;
    static constexpr float DESTROY_DELAY = 0.2f;  ///< Seconds before a body begins to melt.
    // Also the delay before the death is broadcast.
    static constexpr float DYING_ANIMATION_DURATION = 0.5f;
    static constexpr float MELT_DURATION = 1.5f;
    static constexpr float SAMPLE_RADIUS = 2;
    /// Of the way from home to a point without ground, tried in turn before giving up: half of it, a quarter, ...
    static constexpr int GROUND_TRIES = 12;
    static constexpr double BOSS_UPGRADE_FACTOR = 0.2;  ///< What each defeat adds to a boss's health and damage.

    static void Describe(TypeBuilder<EnemyController>& type);

    void Initialize(IServiceProvider& services) override;
    // Setup reads this to size the health and show the rewards, so a later change would leave both
    // as they were.
    void SetIsBoss(bool isBoss) { _isBoss = isBoss; }
    void Setup() override;
    /// Also confines it to that area's ground.
    void SetArea(EArea area);
    // Undoes Setup, so that a pooled enemy can be set up anew. It runs on each despawn.
    void ResetEnemy();

    EEnemyType Type() const override { return _enemyType; }
    const Services::Abstraction::IEnemyData& Data() const override { return *_enemyData; }
    // Ask this first where the data may be unassigned, since Data dereferences it.
    bool HasData() const { return static_cast<bool>(_enemyData); }
    EEnemyState CurrentState() const override { return _currentState; }
    Vec3 Position() const override { return GetTransform().Position(); }
    Quat Rotation() const override { return GetTransform().Rotation(); }
    Vec3 InitialPosition() const override { return _initialPosition; }
    // The goal after MoveTo has confined it to territory and ground, which may differ from the
    // point asked for.
    Vec3 TargetPosition() const override { return _targetPosition; }
    Services::Abstraction::INpcNavigator& Navigator() const override { return *_npcNavigator; }
    Services::Abstraction::INpcAnimator& Animator() const override { return *_npcAnimator; }
    // Null while no living ant is in range or the area is locked.
    Ref<IAnt> TargetAnt() const override { return _targetAnt; }
    float CurrentHealth() const override { return _npcHealth->CurrentHealth(); }
    bool IsDead() const override { return _npcHealth->IsDead(); }
    bool IsBitten() const override { return _isBitten; }
    // Turns false again once a pause in the chewing has set the timer back to zero.
    bool IsBeingChewed() const { return _biteTimer > 0 && !_isBitten; }
    Engine::Collider& GetCollider() const override { return *_physicalCollider; }
    float Radius() const override { return _detectionCollider->Radius() * Data().ScaleFactor(); }
    EArea Area() const override { return _area; }
    Transform& GetTransform() const override { return Component::GetTransform(); }
    bool IsBoss() const override { return _isBoss; }
    // Worked out on each call, so it follows the number of defeats, while the health is fixed in
    // Setup.
    float AttackDamage() const override { return Strengthened(Data().AttackDamage()); }

    void TakeDamage(float damage, bool byLeader) override;
    void MoveTo(const Vec3& destination) override;
    void RotateTo(const Vec3& target) override;
    // Only records the state. MoveTo chooses the territory by it, so a state has to set it before
    // it moves the enemy.
    void SetState(EEnemyState newState) override { _currentState = newState; }
    // Only leaves a mark; UpdateBody does the chewing and clears it.
    void TakeBite() override { _isBitting = true; }

private:
    void OnSpawn() override {}
    void OnDespawn() override { ResetEnemy(); }

    /// How often a boss of its kind has been beaten; 0 for any other enemy.
    int Defeats() const;
    // A base of 100 after three defeats gives 100 + 100 * 3 * 0.2 = 160. Without defeats the base
    // is unchanged.
    double Strengthened(int base) const { return base + static_cast<double>(base) * Defeats() * BOSS_UPGRADE_FACTOR; }
    void SetSizeScale();
    void SetCollidersEnabled(bool enabled);
    void UnregisterCallbacks();
    void OnStatUpgraded(EUpgradeType upgradeType, ESwarmType swarmType);
    void ReadBiteTime();
    void UpdateEnemy();

    void SetupStateMachine();
    void FindTargets();
    Ref<IAnt> FindTargetAnt();
    bool IsAnyAntInRange() const { return _targetAnt != nullptr; }
    bool IsLeaderInRange() const { return _leaderAnt != nullptr; }
    bool IsTargetAntInAttackRange() const;
    bool IsTargetAntInChaseEscapeRange() const;
    bool IsAreaCompleted() const;

    void OnDie();
    void PayReward(EResource resource, int amount);
    void UpdateBody();
    void BittingProgress();
    void StopBitting();
    void OnBitten();
    void DestroyBody();
    void OnMelted();

    EEnemyType _enemyType = EEnemyType::Passive;
    Ref<Services::Data::EnemyData> _enemyData;
    Ref<NpcNavigator> _npcNavigator;
    Ref<NpcAnimator> _npcAnimator;
    Ref<NpcHealth> _npcHealth;
    Ref<Engine::SphereCollider> _detectionCollider;
    Ref<Engine::CapsuleCollider> _physicalCollider;
    Ref<Transform> _headTransform;
    Ref<SceneObject> _biteParticle;
    // Each bitten frame starts this wait over.
    float _disappearTime = 30;  ///< Seconds for which a body lies unchewed.

    bool _isInitialized = false;
    bool _isBoss = false;
    EArea _area = EArea::Area0;
    EEnemyState _currentState = EEnemyState::None;
    // Home, the centre of the territory for patrol, chase and escape.
    Vec3 _initialPosition;
    Vec3 _targetPosition;
    Engine::LayerMask _antsLayer;
    std::array<Ref<Engine::Collider>, ANT_DETECTION_BUFFER_SIZE> _antsBuffer;
    // Renewed on each fixed update while the enemy lives, so it may change between two frames.
    Ref<IAnt> _targetAnt;
    Ref<IAnt> _leaderAnt;  ///< Set if the last search found the leader.
    Systems::StateMachine::Core::StateMachineSystem _stateMachine;
    Ref<BodyPartController> _bodyPartController;

    bool _isBitting = false;  ///< Somebody has chewed since the last frame.
    bool _isBitten = false;
    bool _isMelting = false;
    // Replaced in Setup by the leader's chewing stat, and again whenever that is upgraded.
    float _biteTime = 3;  ///< Seconds of chewing that a body takes.
    // Seconds chewed so far, counted in frames with a bite.
    float _biteTimer = 0;
    // Seconds since the last bitten frame, compared with the allowed pause.
    float _cancelBiteTimer = 0;
    // Seconds since the last bite, counted towards _disappearTime.
    float _disappearTimer = 0;
    ChewingSound _chewingSound;
    // Held only from OnDie until DestroyBody gives it back to the pool.
    Ref<BitingProgressBarUI> _bitingProgressBarUI;
    Ref<LootMeatController> _lootMeatTemplate;
    // Set only if the body was chewed through; OnMelted then returns it to the pool.
    Ref<LootMeatController> _lootMeatController;

    IServiceProvider* _serviceProvider = nullptr;
    IEvent* _event = nullptr;
    IUpdateTask* _updateTask = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    IAnalytic* _analytic = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;
    Services::Abstraction::IUpgradeService* _upgradeService = nullptr;
    Services::Abstraction::Swarm::ISwarmUpgradeService* _swarmUpgradeService = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
    Ref<ProgressBarPool> _progressBarPool;
};

}  // namespace Managements::Gameplay::Enemy
