#include "gameplay/swarm/follower/FollowerStates.h"

#include "engine/navigation/NavMesh.h"
#include "frame/common/VectorExtensions.h"

namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine {

using namespace Common::Extensions::VectorExtensions;

namespace {

constexpr float SQR_SEARCH_RADIUS = 10;
constexpr float STANDING_DISTANCE = 0.05f;  ///< This near its goal, an idle follower is there.
constexpr float WANDER_SAMPLE_RADIUS = 0.3f;
constexpr float MIN_WANDER_DISTANCE = 0.1f;
constexpr float PICK_UP_DISTANCE = 0.5f;
constexpr float THROW_DISTANCE = 2.5f;

/// Whether a follower can come near enough to take it. One that lies farther than that from the ground that ants walk
/// on would hold a follower at the edge for good, reserved, so that nobody else could have it either.
bool IsWithinReach(const Collectable& item) {
    return Engine::NavMesh::SamplePosition(ToVectorXZ(item.GetTransform().Position()), PICK_UP_DISTANCE).has_value();
}

/// True if the follower has set off for an item.
bool SearchForLoot(IAntFollowerShare& ant, const ILocationService& locationService) {
    if (!ant.SearchForItem() || ant.TargetCollectableItem() || ant.CarriedItem()) return false;
    const Ref<Collectable> item = locationService.FindCarryItem(ant.Position(), SQR_SEARCH_RADIUS, &IsWithinReach);
    if (!item) return false;
    ant.SetCollectable(item);
    ant.SetDestination(item->GetTransform().Position());
    return true;
}

}  // namespace

void IdlePatrolState::OnEnterState(IState* /*pastState*/) {
    const FollowerShareData& data = _ant.GetFollowerShareData();
    MaybeWander();
    _nextDecisionTime = Time::Now() + Random::Range(data.MinIdleRest, data.MaxIdleRest);
    _ant.Agent()->SetUpdateRotation(true);
}

void IdlePatrolState::OnStateUpdate() {
    if (SearchForLoot(_ant, _locationService)) return;
    if (Time::Now() < _nextDecisionTime && _ant.RemainingDistance() >= STANDING_DISTANCE) return;
    MaybeWander();
    _nextDecisionTime = Time::Now() + _ant.GetFollowerShareData().PatrolInterval;
}

void IdlePatrolState::MaybeWander() {
    if (Random::Value() <= _ant.GetFollowerShareData().IdlePatrolProbability) _ant.SetDestination(FindWanderPoint());
}

Vec3 IdlePatrolState::FindWanderPoint() const {
    const FollowerShareData& data = _ant.GetFollowerShareData();
    for (int attempt = 0; attempt < data.PatrolAttempts; ++attempt) {
        const Vec3 offset = ToVector3XZ(Random::InsideUnitCircle() * data.PatrolRadius * _ant.Scale());
        const auto point = Engine::NavMesh::SamplePosition(_ant.SlotPosition() + offset, WANDER_SAMPLE_RADIUS);
        if (point && DistanceXZ(*point, _ant.Position()) >= MIN_WANDER_DISTANCE) return *point;
    }
    return _ant.SlotPosition();
}

void FollowState::OnStateUpdate() {
    if (!SearchForLoot(_ant, _locationService)) _ant.SetDestination(_ant.SlotPosition());
}

void PickUpState::OnStateUpdate() {
    const Ref<Collectable> item = _ant.TargetCollectableItem();
    if (!item || _ant.CarriedItem()) return;

    // Meat thrown from a body where no ground lies near may land out of reach after it was reserved.
    if (!IsWithinReach(*item)) {
        _ant.SetCollectable(nullptr);
        return;
    }
    const Vec3 position = item->GetTransform().Position();
    if (DistanceXZ(_ant.Position(), position) > PICK_UP_DISTANCE) {
        _ant.SetDestination(position);
        return;
    }
    _ant.AudioEffect().PlaySound({ESwarmAudio::SwarmBiteOnDead1, ESwarmAudio::SwarmBiteOnDead2});
    _ant.PickUp();
    _ant.Agent()->ResetPath();
}

void DropToNestState::OnEnterState(IState* /*pastState*/) {
    _nest = _ant.TargetNest();
    _ant.SetDestination(_nest->GetTransform().Position());
}

void DropToNestState::OnStateUpdate() {
    if (!_ant.CarriedItem() || !_nest) return;
    if (DistanceXZ(_ant.Position(), _nest->GetTransform().Position()) > THROW_DISTANCE) return;
    _ant.DropToNest(*_nest);
    _ant.Agent()->ResetPath();
}

}  // namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine
