#pragma once

#include <span>

#include "gameplay/statemachine/IStateMachine.h"

namespace Systems::StateMachine {

namespace Data {

struct StateDataItem {
    Abstraction::StatePtr State;
    Abstraction::TransitionList Transitions;
};

}  // namespace Data

namespace Core {

/// A state may clear or change its machine from inside a callback.
class StateMachineSystem final : public Abstraction::IStateMachine {
public:
    using IState = Abstraction::IState;

    SharedSignal<IState*, IState*>& OnStateChanged() override { return _onStateChanged; }
    IState* CurrentState() const override { return _current ? _current->State.get() : nullptr; }
    std::span<const std::shared_ptr<Abstraction::ITransition>> CurrentStateTransitions() const;

    void AddState(Abstraction::StatePtr state, Abstraction::TransitionList transitions) override;
    void ClearStateMachine() override;
    bool RemoveState(Abstraction::StatePtr state) override;
    void ForceChangeState(std::string_view id) override;
    void UpdateMachine() override;

private:
    using Item = std::shared_ptr<Data::StateDataItem>;

    Item Find(std::string_view id) const;
    void DeactivateTransitions() const;
    void ChangeState(std::string_view id);

    SharedSignal<IState*, IState*> _onStateChanged;
    std::vector<Item> _dataTable;  ///< In the order of adding.
    Item _current;
};

}  // namespace Core

}  // namespace Systems::StateMachine
