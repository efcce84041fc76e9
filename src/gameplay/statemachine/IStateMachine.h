#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Prelude.h"
#include "gameplay/statemachine/SharedSignal.h"

namespace Systems::StateMachine::Abstraction {

/// Marks the owner of a machine, which hands itself to its states and transitions.
class IStateMachineShare {
public:
    virtual ~IStateMachineShare() = default;
};

class IState {
public:
    virtual ~IState() = default;

    /// Unique within a machine.
    virtual std::string_view Id() const = 0;
    /// `pastState` is null for the machine's first state.
    virtual void OnEnterState(IState* pastState) = 0;
    /// Once a tick, before the state's transitions are polled.
    virtual void OnStateUpdate() = 0;
    virtual void OnExitState(IState* newState) = 0;
};

using StatePtr = std::shared_ptr<IState>;

class ITransition {
public:
    virtual ~ITransition() = default;

    /// A transition without a target never fires.
    virtual const StatePtr& TargetState() const = 0;
    /// Its source state is becoming current.
    virtual void OnTransitionActivate() = 0;
    /// Its source state is about to be left.
    virtual void OnTransitionDeactivate() = 0;
    /// Whether it fires on this tick.
    virtual bool TransitionUpdate() = 0;
};

/// In order of priority. Several states may share a transition.
using TransitionList = std::vector<std::shared_ptr<ITransition>>;

/// A finite state machine without a clock of its own: its owner ticks it. Main thread only.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// The old state, null at the start, and the new one; after every change. Any thread may subscribe.
    virtual SharedSignal<IState*, IState*>& OnStateChanged() = 0;
    /// Null while the machine is empty.
    virtual IState* CurrentState() const = 0;
    /// The first state that is added is entered inside this call. Throws for an id that the machine already has.
    virtual void AddState(StatePtr state, TransitionList transitions) = 0;
    /// Forgets every state, without leaving the current one.
    virtual void ClearStateMachine() = 0;
    /// Also removes the transitions that lead to it. If it was current, the first remaining state takes over. From a
    /// transition that is being armed or disarmed, the change under way goes on, and none of that list is passed over
    /// or called twice; if it was the change's target, the change goes to the first remaining state instead, and with
    /// none left the machine stays where it was.
    virtual bool RemoveState(StatePtr state) = 0;
    /// Nothing happens for an unknown id; the current state's id leaves it and enters it again.
    virtual void ForceChangeState(std::string_view id) = 0;
    /// Updates the current state, then follows the first of its transitions that holds. A state removed while the
    /// transitions are tried takes the transitions to it along: one not yet tried is not tried, and one that holds
    /// after its own target went is not followed, the next one being tried instead; none of the others is passed
    /// over. A transition that itself changes, clears or empties the machine is not followed, and no other is tried.
    virtual void UpdateMachine() = 0;
};

}  // namespace Systems::StateMachine::Abstraction
