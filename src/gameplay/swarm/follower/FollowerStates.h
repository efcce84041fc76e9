/*
 * Holds what a follower does outside a fight: rest, run to its slot, fetch loot and deliver it.
 * The states never switch by themselves; they change the ant's facts, such as its reserved or
 * carried item, and the transitions act on those. Idle and follow both look for loot, hence their
 * location service.
 */
#pragma once

#include "gameplay/statemachine/BaseState.h"
#include "gameplay/swarm/follower/IAntFollowerShare.h"

namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine {

class FollowerState : public Systems::StateMachine::Core::BaseState {
public:
    void OnEnterState(IState* /*pastState*/) override {}

protected:
    FollowerState(std::string id, IAntFollowerShare& ant) : BaseState(std::move(id), ant), _ant(ant) {}

    IAntFollowerShare& _ant;
};

/// Rests and wanders near its slot.
class IdlePatrolState final : public FollowerState {
public:
    // Public because AntFollower::Die forces the machine into this state by its id.
    static constexpr const char* ID = "IdlePatrolState";

    IdlePatrolState(IAntFollowerShare& ant, const ILocationService& locationService)
        : FollowerState(ID, ant), _locationService(locationService) {}

    void OnEnterState(IState* pastState) override;
    void OnStateUpdate() override;

private:
    void MaybeWander();
    Vec3 FindWanderPoint() const;

    const ILocationService& _locationService;
    // Until then a walking ant keeps its goal; one that has arrived decides without waiting.
    double _nextDecisionTime = 0;
};

/// Runs to its slot.
class FollowState final : public FollowerState {
public:
    FollowState(IAntFollowerShare& ant, const ILocationService& locationService)
        : FollowerState("FollowState", ant), _locationService(locationService) {}

    void OnStateUpdate() override;

private:
    const ILocationService& _locationService;
};

/// Fetches the item that it has reserved.
class PickUpState final : public FollowerState {
public:
    explicit PickUpState(IAntFollowerShare& ant) : FollowerState("PickUpState", ant) {}

    void OnStateUpdate() override;
    // Frees an item that was not reached, so that others can have it.
    void OnExitState(IState* /*newState*/) override { _ant.SetCollectable(nullptr); }
};

/// Takes its load to the nest.
class DropToNestState final : public FollowerState {
public:
    explicit DropToNestState(IAntFollowerShare& ant) : FollowerState("DropToNestState", ant) {}

    void OnEnterState(IState* pastState) override;
    void OnStateUpdate() override;

private:
    // Kept from entry, since the ant's own nest target may be cleared during the delivery.
    Ref<Nest> _nest;
};

}  // namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine
