/*
 * Runs one enemy through its life, its death and the melting of its body. While it lives, the
 * fixed update picks a target ant and the update runs the state machine, whose transitions read
 * that target. When health runs out, OnDie opens the chewing phase: TakeBite sets a flag,
 * UpdateBody consumes it each frame, and either enough chewing or a long enough rest leads to
 * DestroyBody and, after its tween, to OnMelted. Initialize must run before Setup, which registers
 * the tasks that UnregisterCallbacks removes.
 */
#include "gameplay/enemies/EnemyController.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/enemies/AreaMask.h"
#include "gameplay/enemies/BodyPartController.h"
#include "gameplay/enemies/EnemyStates.h"
#include "gameplay/health/BitingProgressBarUI.h"
#include "gameplay/health/ProgressBarPool.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/progression/IUpgradeService.h"
#include "gameplay/statemachine/Transitions.h"
#include "gameplay/world/ILocationService.h"
#include "gameplay/world/LootMeatController.h"
#include "services/vibration/IVibrationService.h"

namespace Managements::Gameplay::Enemy {

using namespace Services::Abstraction;
using Ant::IAnt;
using Common::Extensions::VectorExtensions::ToVectorXZ;

namespace {

constexpr float BITE_PAUSE = 0.2f;  ///< Seconds without a bite after which the chewing must start over.
constexpr float MELTED_HEIGHT = 0.1f;

}  // namespace

void EnemyController::Describe(TypeBuilder<EnemyController>& type) {
    type.Field("Type", &EnemyController::_enemyType)
        .Field("enemyData", &EnemyController::_enemyData)
        .Field("npcNavigator", &EnemyController::_npcNavigator)
        .Field("npcAnimator", &EnemyController::_npcAnimator)
        .Field("npcHealth", &EnemyController::_npcHealth)
        .Field("detectionCollider", &EnemyController::_detectionCollider)
        .Field("physicalCollider", &EnemyController::_physicalCollider)
        .Field("headTransform", &EnemyController::_headTransform)
        .Field("_biteParticle", &EnemyController::_biteParticle)
        .Field("_disappearTime", &EnemyController::_disappearTime);
}

void EnemyController::Initialize(IServiceProvider& services) {
    // Repeated calls return here, so the services and the home position of the first call stay in
    // force.
    if (std::exchange(_isInitialized, true)) return;

    _lootMeatTemplate = Engine::Resources::Load<LootMeatController>("LootMeatController");
    _serviceProvider = &services;
    _event = services.GetService<IEvent>();
    _updateTask = services.GetService<IUpdateTask>();
    _taskRunner = services.GetService<ITaskRunner>();
    _analytic = services.GetService<IAnalytic>();
    _locationService = services.GetService<ILocationService>();
    _progressService = services.GetService<IProgressService>();
    _upgradeService = services.GetService<IUpgradeService>();
    _swarmUpgradeService = services.GetService<Services::Abstraction::Swarm::ISwarmUpgradeService>();
    _audioEffect = services.GetService<Audio::IAudioEffect>();
    _progressBarPool = services.GetService<ProgressBarPool>();

    _bodyPartController = GetComponentInChildren<BodyPartController>();
    _antsLayer = Engine::LayerMask::Of(ANTS_LAYER);
    // Home is wherever the creature stands now, so it has to be placed before this call. Its
    // territory is measured from here.
    _initialPosition = Position();
    _npcHealth->Initialize(services);
}

void EnemyController::Setup() {
    _locationService->RegisterEnemy(Data().ID(), this);
    _targetPosition = _initialPosition;

    _npcHealth->Setup(static_cast<int>(Strengthened(Data().MaxHealth())), _isBoss);
    if (_isBoss) {
        const Services::Data::RewardInfo rewards[] = {{EResource::DNA, Data().DnaReward()},
                                                      {EResource::Meat, Data().MeatCount()}};
        // A boss not yet beaten passes 1 here.
        _npcHealth->SetResourceForBoss(rewards, Defeats() + 1);
    }

    SetupStateMachine();
    _updateTask->RegisterUpdateTask({this, &EnemyController::UpdateEnemy});
    _updateTask->RegisterFixedUpdateTask({this, &EnemyController::FindTargets});
    SetSizeScale();
    ListenToEvent(_event, EEventType::OnStatUpgraded, Bind(this, &EnemyController::OnStatUpgraded));
    // The event reports only later upgrades, so the present value is read once here.
    ReadBiteTime();
}

void EnemyController::SetArea(EArea area) {
    _area = area;
    _npcNavigator->SetAreaMask(NavMeshMaskOf(area));
}

void EnemyController::ResetEnemy() {
    UnregisterCallbacks();
    _stateMachine.ClearStateMachine();
    _targetAnt = nullptr;
    // Setup puts the home position back here.
    _targetPosition = {};
    _currentState = EEnemyState::None;
    SetCollidersEnabled(true);
    _npcAnimator->ResetAnimator();
    _npcNavigator->ResetNavigator();
    _npcAnimator->SetEnable(true);
    _isBitten = _isMelting = false;
}

void EnemyController::TakeDamage(float damage, bool byLeader) {
    // A dead enemy ignores further hits, so OnDie runs, and pays, once per life.
    if (IsDead()) return;

    // The fraction is dropped: 7.9 takes 7 health, and anything below 1 takes none.
    _npcHealth->TakeDamage(static_cast<int>(damage), byLeader);
    if (IsDead()) OnDie();
}

void EnemyController::MoveTo(const Vec3& destination) {
    const bool isRoused = _currentState == EEnemyState::Chase || _currentState == EEnemyState::Escape;
    // States other than these three get a territory of 0, which turns any destination into home.
    const float territory = isRoused                               ? Data().ChaseEscapeRadius()
                            : _currentState == EEnemyState::Patrol ? Data().MoveRadius()
                                                                   : 0;
    // With a radius of 10, a destination 30 units from home becomes the point 10 units out in the
    // same direction.
    const Vec3 wanted = _initialPosition + Math::ClampLength(destination - _initialPosition, territory);

    // A large creature's territory may reach past the ground: it then goes as far as the ground does that way.
    std::optional<Vec3> ground;
    Vec3 aim = wanted;
    // Each miss halves the distance from home: a point 16 units out is followed by 8, 4, 2 and so
    // on. The full distance is tried first, so there are up to 13 samples.
    for (int i = 0; i <= GROUND_TRIES && !ground; ++i, aim = _initialPosition + (aim - _initialPosition) / 2.0f) {
        ground = Engine::NavMesh::SamplePosition(aim, SAMPLE_RADIUS, _npcNavigator->AreaMask());
    }
    if (!ground) Log::Warning("No ground near ({:.1f}, {:.1f}, {:.1f}) for {}", wanted.x, wanted.y, wanted.z, Name());
    _targetPosition = ground.value_or(wanted);
    _npcNavigator->NavigateTo(_targetPosition);
}

void EnemyController::RotateTo(const Vec3& target) {
    const Vec3 direction = Math::Normalized(ToVectorXZ(target - Position()));
    // Without a direction there is no rotation to look along, so the heading stays.
    if (direction == Vec3(0)) return;

    // At 180 degrees a second, a frame of 0.02 seconds turns it by at most 3.6 degrees.
    const float maxDegrees = Data().RotationSpeed() * Time::DeltaTime();
    GetTransform().SetRotation(Math::RotateTowards(Rotation(), Math::LookRotation(direction), maxDegrees));
}

int EnemyController::Defeats() const { return _isBoss ? _upgradeService->GetItemUpgradeLevel(Data().ID()) : 0; }

void EnemyController::SetSizeScale() {
    if (Data().ScaleFactor() > 0) {
        GetTransform().SetLocalScale(Vec3(Data().ScaleFactor()));
    } else {
        Log::Error("Enemy {} has invalid size scale.", Name());
    }
}

void EnemyController::SetCollidersEnabled(bool enabled) {
    _detectionCollider->SetEnabled(enabled);
    _physicalCollider->SetEnabled(enabled);
}

void EnemyController::UnregisterCallbacks() {
    // The tasks are fetched in Initialize; a reset before that would call through a null pointer.
    if (!_isInitialized) return;

    _updateTask->UnRegisterUpdateTask({this, &EnemyController::UpdateEnemy});
    _updateTask->UnRegisterFixedUpdateTask({this, &EnemyController::FindTargets});
}

void EnemyController::OnStatUpgraded(EUpgradeType upgradeType, ESwarmType swarmType) {
    if (upgradeType == EUpgradeType::ChewingTime && swarmType == ESwarmType::Leader) ReadBiteTime();
}

void EnemyController::ReadBiteTime() {
    _biteTime = _swarmUpgradeService->GetCurrentStat(EUpgradeType::ChewingTime, ESwarmType::Leader);
}

// A melting body is left to its tween. UpdateBody would otherwise use the progress bar that
// DestroyBody has already given back.
void EnemyController::UpdateEnemy() {
    if (!IsDead()) {
        _stateMachine.UpdateMachine();
    } else if (!_isMelting) {
        UpdateBody();
    }
}

void EnemyController::SetupStateMachine() {
    using Systems::StateMachine::Core::ConditionalTransition;
    const auto to = [this](const Systems::StateMachine::Abstraction::StatePtr& state, auto condition) {
        return std::make_shared<ConditionalTransition>(state, Delegate<bool()>(this, condition));
    };

    // Setup may run again after a reset, and the old states must not pile up with the new ones.
    _stateMachine.ClearStateMachine();
    const auto patrol = std::make_shared<States::PatrolState>(*this);
    if (_enemyType == EEnemyType::Passive) {
        const auto escape = std::make_shared<States::EscapeState>(*this);
        _stateMachine.AddState(patrol, {to(escape, &EnemyController::IsAnyAntInRange)});
        // Flight ends when the path has been walked to its end, not when the ants are out of
        // sight.
        _stateMachine.AddState(escape, {to(patrol, [this] { return Navigator().IsReachedToFinalDestination(); })});
    } else if (_enemyType == EEnemyType::Aggressive) {
        auto* vibration = _serviceProvider->GetService<Vibrate::IVibrationService>();
        const auto chase = std::make_shared<States::ChaseState>(*this, vibration);
        const auto attack = std::make_shared<States::AttackState>(*this);

        // In an area that the player has outgrown, hunters only defend themselves.
        const auto seesIntruder = [this] { return IsLeaderInRange() && IsTargetAntInChaseEscapeRange(); };
        // The conditions outlive this function, so they hold seesIntruder by copy. Workers alone
        // do not start a hunt: the leader has to be found too.
        const auto startsHunt = [=, this] { return seesIntruder() && !IsAreaCompleted(); };
        const auto isCornered = [this] { return IsTargetAntInAttackRange() && IsAreaCompleted(); };
        // Losing the leader for a moment does not end the chase, because the current path must be
        // finished as well.
        const auto givesUp = [=, this] { return !seesIntruder() && Navigator().IsReached(); };
        // This and calmsDown differ only in whether the area is completed, so at most one of them
        // holds when the last ant leaves.
        const auto huntsOn = [this] { return !IsAnyAntInRange() && !IsAreaCompleted(); };
        const auto calmsDown = [this] { return !IsAnyAntInRange() && IsAreaCompleted(); };

        _stateMachine.AddState(patrol, {to(chase, startsHunt), to(attack, isCornered)});
        _stateMachine.AddState(chase, {to(attack, &EnemyController::IsTargetAntInAttackRange), to(patrol, givesUp)});
        _stateMachine.AddState(attack, {to(chase, huntsOn), to(patrol, calmsDown)});
    }
}

void EnemyController::FindTargets() {
    // In a locked area the target stays null, and each condition that needs a target then fails.
    if (!IsDead()) _targetAnt = _progressService->IsAreaUnlocked(_area) ? FindTargetAnt() : nullptr;
}

Ref<IAnt> EnemyController::FindTargetAnt() {
    // An attacker looks only as far as it can strike. With an attack radius of 2 and a detection
    // radius of 8, an ant 5 units away ends the attack but can still be found by the chase that
    // follows.
    const float radius = _currentState == EEnemyState::Attack ? Data().AttackRadius() : Data().DetectionRadius();
    const int count = Engine::Physics::OverlapSphere(Position(), radius, _antsBuffer, _antsLayer);

    _leaderAnt = nullptr;
    Ref<IAnt> nearest;
    float nearestSqrDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Engine::Collider>& hit : std::span(_antsBuffer).first(count)) {
        const Ref<IAnt> ant = hit->GetComponent<IAnt>();
        if (!ant || ant->IsDead()) continue;
        // The leader is taken over any nearer worker, and the search stops there.
        if (ant->IsLeader()) return _leaderAnt = ant;

        // Nearness is measured from the head, not the body's middle. Squared distances give the
        // same order without a square root.
        const float sqrDistance = Math::SqrLength(ToVectorXZ(ant->AttackPosition() - _headTransform->Position()));
        if (sqrDistance < nearestSqrDistance) {
            nearestSqrDistance = sqrDistance;
            nearest = ant;
        }
    }
    return nearest;
}

bool EnemyController::IsTargetAntInAttackRange() const {
    return _targetAnt && glm::distance(_targetAnt->AttackPosition(), Position()) <= Data().AttackRadius();
}

bool EnemyController::IsTargetAntInChaseEscapeRange() const {
    // Measured from home and not from the enemy, so an ant that leaves the territory is let go
    // however close the hunter is.
    return _targetAnt && glm::distance(_targetAnt->Position(), _initialPosition) <= Data().ChaseEscapeRadius();
}

bool EnemyController::IsAreaCompleted() const {
    return _area != EArea::All && _progressService->IsAreaCompleted(_area);
}

void EnemyController::OnDie() {
    _locationService->RemoveEnemy(Data().ID(), this);
    // From here on the enemy is listed as a body to chew instead of a living creature.
    _locationService->AddBiteEnemy(this);
    _bodyPartController->SetPartsOutline(true);
    // Has to be in place before the next UpdateBody, which resets the bar even when nobody is
    // chewing.
    _bitingProgressBarUI = _progressBarPool->GetBitingProgressBarUI();

    PayReward(EResource::XP, Data().XpReward());
    PayReward(EResource::DNA, Data().DnaReward());

    _npcAnimator->Die();
    _npcNavigator->ResetNavigator();
    // The rewards are paid at once, but the death is announced only after the dying animation has
    // had its half second.
    _taskRunner->StartDelayTask(DYING_ANIMATION_DURATION,
                                {this, [this] { BroadcastEvent(_event, EEventType::OnEnemyDied, Ref<IEnemy>(this)); }});
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::EnemyKilledKey(Data().ID()), 1);
    // Defeats reads this level back, so the next boss of this kind is set up stronger.
    if (_isBoss) _upgradeService->OnItemUpgraded(Data().ID());
}

void EnemyController::PayReward(EResource resource, int amount) {
    if (amount <= 0) return;

    BroadcastEvent(_event, EEventType::OnGetResource, resource, amount, Ref<Transform>(GetTransform()));
    AnalyticExtension::EarnCurrency(_analytic, AnalyticKeys::ResourceKey(resource), amount, "Combat", "EnemyDied");
}

void EnemyController::UpdateBody() {
    // Taking the flag clears it, so chewers must bite again for the next frame. Several bites in
    // one frame count as one and do not speed up the chewing.
    if (std::exchange(_isBitting, false)) {
        _disappearTimer = 0;
        BittingProgress();
        return;
    }

    _cancelBiteTimer += Time::DeltaTime();
    // Gaps of up to 0.2 seconds keep the progress; a longer one sets it back to zero.
    if (_cancelBiteTimer > BITE_PAUSE) StopBitting();
    _disappearTimer += Time::DeltaTime();
    if (_disappearTimer >= _disappearTime) DestroyBody();
}

void EnemyController::BittingProgress() {
    _chewingSound.Start(_audioEffect);
    _biteParticle->SetActive(true);
    _cancelBiteTimer = 0;
    _biteTimer += Time::DeltaTime();
    _bitingProgressBarUI->UpdatePos(GetTransform());
    _bitingProgressBarUI->SetFill(_biteTimer, _biteTime);
    // Must come last, because OnBitten gives the progress bar back. With a bite time of 3 seconds
    // and frames of 0.02, this takes about 150 bitten frames.
    if (_biteTimer >= _biteTime) OnBitten();
}

void EnemyController::StopBitting() {
    _chewingSound.Stop();
    _biteParticle->SetActive(false);
    _biteTimer = 0;
    _bitingProgressBarUI->Reset();
}

void EnemyController::OnBitten() {
    _lootMeatController = Engine::ViewPool::Spawn(_lootMeatTemplate, Position(), Quat());
    _lootMeatController->Initialize(*_serviceProvider);
    _lootMeatController->SeparateBodyParts(Data().MeatCount(), *this);
    DestroyBody();

    // Set before the broadcast, so that listeners already see the body as bitten.
    _isBitten = true;
    BroadcastEvent(_event, EEventType::OnEnemyBitten, Ref<IEnemy>(this));
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::EnemyChewedKey(), 1);
}

void EnemyController::DestroyBody() {
    if (!IsDead()) return;

    // Keeps UpdateEnemy from reaching UpdateBody again, which would start a second melting.
    _isMelting = true;
    _disappearTimer = 0;
    // Resets the bar, so it must come before the release below, which also clears the reference to
    // it.
    StopBitting();
    _progressBarPool->ReleaseBodyPartProgressBar(*std::exchange(_bitingProgressBarUI, nullptr));
    _locationService->RemoveBiteEnemy(this);
    _npcNavigator->SetIsStopped(true);
    SetCollidersEnabled(false);

    Transform& body = GetTransform();
    const Vec3 scale = body.LocalScale();
    // After the delay of 0.2 seconds, flattening and sinking run together for 1.5 seconds, so the
    // body is gone after about 1.7. It sinks by half its vertical scale.
    Engine::Sequence(*this)
        .AppendInterval(DESTROY_DELAY)
        .Append(Engine::Tweens::Scale(body, {scale.x, MELTED_HEIGHT, scale.z}, MELT_DURATION))
        .Join(Engine::Tweens::Move(body, body.Position() - Math::UP * (scale.y / 2), MELT_DURATION))
        .SetEase(Engine::Ease::InQuad)
        .OnComplete({this, &EnemyController::OnMelted});
}

void EnemyController::OnMelted() {
    // Announced first, while the enemy and its loot still exist for the listeners.
    BroadcastEvent(_event, EEventType::OnEnemyDestroyed, Ref<IEnemy>(this));
    if (_lootMeatController) Engine::ViewPool::Despawn(*_lootMeatController);
    // The update tasks hold this object's methods and must let go before it is destroyed.
    UnregisterCallbacks();
    Engine::Destroy(GetSceneObject());
}

}  // namespace Managements::Gameplay::Enemy
