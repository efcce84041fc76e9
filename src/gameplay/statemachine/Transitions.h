/*
 * Supplies the transitions that a state machine polls through TransitionUpdate. One asks a
 * delegate, one waits for a time, and the abstract base keeps a target and a share for derived
 * kinds. A transition only reports that it fires; TargetState tells the machine where to go.
 */
#pragma once

#include "gameplay/statemachine/IStateMachine.h"

namespace Systems::StateMachine::Core {

using Abstraction::StatePtr;

class BaseTransition : public Abstraction::ITransition {
public:
    const StatePtr& TargetState() const final { return _targetState; }
    void OnTransitionActivate() override {}
    void OnTransitionDeactivate() override {}

    // Held as a pointer so that SetStateMachineShare can swap it, and never null, as both ways in
    // take a reference. The share is not owned and must outlive its use here.
    Abstraction::IStateMachineShare& StateMachineShare() const { return *_share; }
    void SetStateMachineShare(Abstraction::IStateMachineShare& share) { _share = &share; }

protected:
    BaseTransition(StatePtr targetState, Abstraction::IStateMachineShare& share)
        : _targetState(std::move(targetState)), _share(&share) {}

private:
    StatePtr _targetState;
    Abstraction::IStateMachineShare* _share;
};

/// Fires while its condition holds.
class ConditionalTransition final : public Abstraction::ITransition {
public:
    ConditionalTransition(StatePtr targetState, Delegate<bool()> condition)
        : _targetState(std::move(targetState)), _condition(std::move(condition)) {}

    const StatePtr& TargetState() const override { return _targetState; }
    void OnTransitionActivate() override {}
    void OnTransitionDeactivate() override {}
    bool TransitionUpdate() override { return _condition(); }

private:
    StatePtr _targetState;
    Delegate<bool()> _condition;
};

/// Fires once its source state has lasted that many scaled seconds.
class DelayTransition final : public Abstraction::ITransition {
public:
    DelayTransition(StatePtr targetState, float delay) : _targetState(std::move(targetState)), _delay(delay) {}

    const StatePtr& TargetState() const override { return _targetState; }
    // The wait counts from activation, so activating again restarts it. A delay of 2.5 activated
    // at 10 fires at the first poll at or after 12.5.
    void OnTransitionActivate() override { _triggerTime = Time::Now() + _delay; }
    void OnTransitionDeactivate() override {}
    bool TransitionUpdate() override { return Time::Now() >= _triggerTime; }

private:
    StatePtr _targetState;
    float _delay;
    double _triggerTime = 0;
};

}  // namespace Systems::StateMachine::Core
