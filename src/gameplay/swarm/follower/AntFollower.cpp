/*
 * Runs one ant from its arrival to the removal of its body. Callers only set facts such as its
 * slot, enemy and nest; each frame the state machine's transitions read those facts, and the
 * active state calls back through IAntFollowerShare to walk, bite or carry. Loot passes through
 * two fields, reserved first and carried after, and both are emptied at death and at the start of
 * a new life. The same object serves many lives, so SetData renews what the last one left.
 */
#include "gameplay/swarm/follower/AntFollower.h"

#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/AntParts.h"
#include "gameplay/swarm/follower/AttackState.h"
#include "gameplay/swarm/follower/FollowerStates.h"
#include "gameplay/swarm/follower/FollowerTransitions.h"

namespace Managements::Gameplay::Swarm::Follower {

namespace {

constexpr float MIN_SPEED_FACTOR = 1.05f;
constexpr float MAX_SPEED_FACTOR = 1.1f;
constexpr float ROTATION_SPEED = 1500;  ///< Degrees per second.

}  // namespace

void AntFollower::Describe(TypeBuilder<AntFollower>& type) {
    type.Field("FollowerShareData", &AntFollower::_followerShareData)
        .Field("_agent", &AntFollower::_agent)
        .Field("_npcHealth", &AntFollower::_npcHealth)
        .Field("_animator", &AntFollower::_animator)
        .Field("_levelUpParticle", &AntFollower::_levelUpParticle)
        .Field("_meshRoot", &AntFollower::_meshRoot);
}

void AntFollower::Initialize(IServiceProvider& services) {
    // A second pass would listen for the heal event again and roll another speed factor.
    if (std::exchange(_isInitialized, true)) return;
    _npcHealth->Initialize(services);
    _audioEffect = services.GetService<IAudioEffect>();
    _locationService = services.GetService<ILocationService>();
    _event = services.GetService<IEvent>();
    _pool = services.GetService<IPool>();
    _taskRunner = services.GetService<ITaskRunner>();
    ListenToEvent(_event, EEventType::OnHealTeammate, Bind(_npcHealth.Get(), &NpcHealth::Heal));
    _speedRandomFactor = Random::Range(MIN_SPEED_FACTOR, MAX_SPEED_FACTOR);
}

void AntFollower::SetData(const SwarmStats& stats, Action<AntFollower&> onFollowerDie) {
    LetGoOfItems();
    _targetNest = nullptr;
    _enemy = nullptr;
    _slotPosition = Position();  // Until it is given one.
    _onFollowerDie = std::move(onFollowerDie);
    _swarmData = stats;

    // Comes after _swarmData is stored, because the speed is worked out from it.
    SetSpeedFactor(1);
    GetTransform().SetLocalScale(Vec3(stats.SwarmSizeMulti));
    _animator->SetAttackSpeed(stats.SwarmAttackSpeed);
    _npcHealth->Setup(stats.SwarmHealth, false);
    BuildStateMachine();
}

// Leaves the state machine, the enemy and any load alone, so that an ant that grows in the middle
// of a task goes on with it.
void AntFollower::UpdateData(const SwarmStats& stats) {
    _swarmData = stats;
    SetSpeedFactor(1);
    AntParts::GrowTo(GetTransform(), stats.SwarmSizeMulti);
    _levelUpParticle->SetActive(true);
    _npcHealth->UpgradeMaxHealth(stats.SwarmHealth);
    _animator->SetAttackSpeed(stats.SwarmAttackSpeed);
}

void AntFollower::UpdateTask() {
    _stateMachine.UpdateMachine();
    _animator->Move(glm::length(_agent->Velocity()));
}

// A null enemy ends the fight, since the transition out of the attack state tests just that. The
// offset is counted from the enemy's position.
void AntFollower::SetEnemyTarget(Ref<IEnemy> enemy, const Vec3& offset, bool isCircling) {
    _enemy = enemy;
    _enemyOffset = offset;
    _haveRotateToEnemy = isCircling;
}

// The first test keeps a body from dying again, which would start a second Vanish; the second
// catches the hit that kills. Fractions are cut off: 2.9 takes 2 health, and 0.9 takes none.
void AntFollower::TakeDamage(float damage) {
    if (IsDead()) return;
    _npcHealth->TakeDamage(static_cast<int>(damage), true);
    if (IsDead()) Die();
}

void AntFollower::SetBody(Ref<AntBody> bodyTemplate) {
    if (!AntParts::ReplaceBody(_antBody, bodyTemplate, *_meshRoot, *_animator, *_npcHealth)) return;
    // The load still hangs from the old body's carry point, while CarryPoint now gives the new
    // one.
    if (_carriedItem) _carriedItem->ChangeParent(*CarryPoint());
}

Ref<Collectable> AntFollower::TargetCollectableItem() const {
    // An item that has gone back to the pool has lost its reservation.
    const Collectable* item = _targetCollectableItem;
    // Tested at every call, so a reservation that has lapsed reads as none. That sends a fetching
    // ant back to idle, where it may search again.
    return item != nullptr && item->IsSelected() && !item->IsPickedUp() ? _targetCollectableItem : nullptr;
}

void AntFollower::SetDestination(const Vec3& point) {
    if (!IsDead()) _agent->NavigateTo(point);
}

void AntFollower::RotateToPoint(const Vec3& point) {
    const Vec3 offset = Common::Extensions::VectorExtensions::ToVectorXZ(point - Position());
    // On top of the point there is no direction to face. The limit is a squared length, so it
    // stands for a distance of 0.00001.
    if (Math::SqrLength(offset) >= 1e-10f) AntParts::Turn(GetTransform(), offset, ROTATION_SPEED);
}

void AntFollower::DropItems() {
    LetGoOfItems();
    BroadcastEvent(_event, EEventType::OnCollectableDrop);
}

void AntFollower::DropToNest(Nest& nest) {
    // Needs a load, which DropToNestState checks before it calls. The field is emptied first, so
    // the ant already counts as unladen while the nest receives the item.
    std::exchange(_carriedItem, nullptr)->DropToNest(nest);
    BroadcastEvent(_event, EEventType::OnCollectableDrop);
}

void AntFollower::PickUp() {
    _audioEffect->PlaySound({ESwarmAudio::CollectMeatSwarm});
    _targetCollectableItem->PickUp(*CarryPoint());
    // The item moves from reserved to carried without being deselected. With no reservation left,
    // the pick-up state ends, and its exit finds nothing to release.
    _carriedItem = std::exchange(_targetCollectableItem, nullptr);
    BroadcastEvent(_event, EEventType::OnCollectablePickedUp);
}

void AntFollower::SetCollectable(Ref<Collectable> item) {
    // Releasing comes before reserving, so passing the item that is already reserved leaves it
    // selected. Null only releases.
    if (const Ref<Collectable> reserved = TargetCollectableItem()) reserved->SetIsSelected(false);
    _targetCollectableItem = item;
    if (item) item->SetIsSelected(true);
}

void AntFollower::SetSpeedFactor(float factor) {
    // A move speed of 4, a random factor of 1.05 and a charge factor of 1.2 give 4 * 1.05 * 1.2 =
    // 5.04.
    _agent->SetSpeed(_swarmData.SwarmMoveSpeed * _speedRandomFactor * factor);
}

void AntFollower::AttackToEnemy() {
    AntParts::PlayAttackParticle(*_pool, *_taskRunner, CarryPoint()->Position());
    _enemy->TakeDamage(_swarmData.SwarmDamage, false);
}

void AntFollower::BuildStateMachine() {
    using namespace FollowerStateMachine;
    using std::make_shared;

    const auto idle = make_shared<IdlePatrolState>(*this, *_locationService);
    const auto follow = make_shared<FollowState>(*this, *_locationService);
    const auto pickUp = make_shared<PickUpState>(*this);
    const auto attack = make_shared<AttackState>(*this);
    const auto deliver = make_shared<DropToNestState>(*this);

    // Idle and follow share these three ways into work. The same classes with false lead from each
    // kind of work back to idle.
    const auto hasEnemy = make_shared<SwitchToAttackTransition>(attack, *this, true);
    const auto hasItem = make_shared<HaveTargetToCollectTransition>(pickUp, *this, true);
    const auto canDeliver = make_shared<DropToNestTransition>(deliver, *this, true);

    _stateMachine.ClearStateMachine();
    _stateMachine.AddState(idle, {make_shared<TooDistanceTransition>(follow, *this), hasEnemy, hasItem, canDeliver});
    // Work comes before arriving. An ant that cannot get to its slot is both too far and as near as it gets, and would
    // otherwise go back and forth between those two states for ever.
    _stateMachine.AddState(follow, {hasEnemy, hasItem, canDeliver, make_shared<ReachTargetTransition>(idle, *this)});
    // An ant that fetches an item ignores enemies until the item is taken or lost; its way into a
    // fight leads through idle.
    _stateMachine.AddState(pickUp, {make_shared<HaveTargetToCollectTransition>(idle, *this, false)});
    _stateMachine.AddState(attack, {make_shared<SwitchToAttackTransition>(idle, *this, false)});
    _stateMachine.AddState(deliver, {make_shared<DropToNestTransition>(idle, *this, false)});
}

void AntFollower::LetGoOfItems() {
    if (_carriedItem) std::exchange(_carriedItem, nullptr)->Drop();
    SetCollectable(nullptr);
}

// The ant already counts as dead here, so if the forced idle state picks a point to wander to,
// SetDestination ignores it.
void AntFollower::Die() {
    LetGoOfItems();
    _targetNest = nullptr;
    _enemy = nullptr;
    _stateMachine.ForceChangeState(FollowerStateMachine::IdlePatrolState::ID);  // Undoes what a fight has changed.
    _agent->SetIsStopped(true);
    // Has to follow the forced change: the attack state's exit is what gives the agent back its
    // radius, speed and rotation.
    _stateMachine.ClearStateMachine();
    _animator->Die();
    _taskRunner->StartDelayTask(DESTROY_DELAY, {this, &AntFollower::Vanish});
}

// Frees the agent that Die stopped, ready for another life. The callback comes last, so its
// receiver gets a follower that is already stripped of its body.
void AntFollower::Vanish() {
    _animator->ResetAnimator();
    AntParts::RemoveBody(_antBody, *_meshRoot);
    _agent->SetIsStopped(false);
    _onFollowerDie(*this);
}

}  // namespace Managements::Gameplay::Swarm::Follower
