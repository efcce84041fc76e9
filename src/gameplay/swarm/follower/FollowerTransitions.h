#pragma once

#include "gameplay/statemachine/Transitions.h"
#include "gameplay/swarm/follower/IAntFollowerShare.h"

namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine {

using Systems::StateMachine::Abstraction::StatePtr;

/// Those that test a fact both ways fire when it equals `targetValue`.
class FollowerTransition : public Systems::StateMachine::Core::BaseTransition {
public:
    FollowerTransition(StatePtr targetState, IAntFollowerShare& ant, bool targetValue = true)
        : BaseTransition(std::move(targetState), ant), _ant(ant), _targetValue(targetValue) {}

protected:
    IAntFollowerShare& _ant;
    bool _targetValue;
};

/// The follower has strayed from its slot, or been left behind.
class TooDistanceTransition final : public FollowerTransition {
public:
    using FollowerTransition::FollowerTransition;

    bool TransitionUpdate() override {
        return glm::distance(_ant.Position(), _ant.SlotPosition()) > _ant.GetFollowerShareData().PatrolRadius;
    }
};

/// The follower has arrived, or gets no further.
class ReachTargetTransition final : public FollowerTransition {
public:
    static constexpr float ARRIVAL_RADIUS = 0.25f;
    static constexpr float MIN_SQR_SPEED = 0.1f;

    using FollowerTransition::FollowerTransition;

    bool TransitionUpdate() override {
        const Ref<NpcNavigator> agent = _ant.Agent();
        if (!agent) return true;
        if (agent->PathPending()) return false;
        return agent->RemainingDistance() <= ARRIVAL_RADIUS || Math::SqrLength(agent->Velocity()) < MIN_SQR_SPEED;
    }
};

class SwitchToAttackTransition final : public FollowerTransition {
public:
    using FollowerTransition::FollowerTransition;

    bool TransitionUpdate() override { return static_cast<bool>(_ant.Enemy()) == _targetValue; }
};

class HaveTargetToCollectTransition final : public FollowerTransition {
public:
    using FollowerTransition::FollowerTransition;

    bool TransitionUpdate() override { return static_cast<bool>(_ant.TargetCollectableItem()) == _targetValue; }
};

/// A delivery begins when there is a nest and a load; it ends with the load, even if the leader has left the nest.
class DropToNestTransition final : public FollowerTransition {
public:
    using FollowerTransition::FollowerTransition;

    bool TransitionUpdate() override {
        return _targetValue ? _ant.TargetNest() && _ant.CarriedItem() : !_ant.CarriedItem();
    }
};

}  // namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine
