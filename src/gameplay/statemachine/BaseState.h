#pragma once

#include <string>

#include "gameplay/statemachine/IStateMachine.h"

namespace Systems::StateMachine::Core {

class BaseState : public Abstraction::IState {
public:
    std::string_view Id() const final { return _id; }
    void OnExitState(IState* /*newState*/) override {}

protected:
    /// A state keeps the owner itself, as the type that it needs.
    BaseState(std::string id, Abstraction::IStateMachineShare& /*share*/) : _id(std::move(id)) {}

private:
    std::string _id;
};

}  // namespace Systems::StateMachine::Core
