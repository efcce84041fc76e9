#pragma once

#include <array>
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
    IState* CurrentState() const override { return _state; }
    std::span<const std::shared_ptr<Abstraction::ITransition>> CurrentStateTransitions() const;

    void AddState(Abstraction::StatePtr state, Abstraction::TransitionList transitions) override;
    void ClearStateMachine() override;
    bool RemoveState(Abstraction::StatePtr state) override;
    void ForceChangeState(std::string_view id) override;
    void UpdateMachine() override;

private:
    using Item = std::shared_ptr<Data::StateDataItem>;
    /// The transition that an update is trying, which a removal from its list moves.
    struct Poll {
        const Data::StateDataItem* item = nullptr;
        std::size_t index = 0;
        bool isGone = false;    ///< It was removed while it was tried.
        Poll* outer = nullptr;  ///< An update that a callback of this one was called from.
    };

    Item Find(std::string_view id) const;
    void DeactivateTransitions() const;
    void ChangeState(std::string_view id);
    /// Copies what an update reads of the current state into the machine itself.
    void RefreshView();
    Abstraction::ITransition& TransitionAt(std::size_t index) const {
        return _transitionCount <= _transitions.size() ? *_transitions[index] : *_current->Transitions[index];
    }
    /// Keeps what goes from the machine until the outermost update is over, as a callback of it may be running.
    void Retire(std::shared_ptr<const void> gone);

    // The current state and its transitions: a machine is updated every frame, and these are what that reads. The
    // transitions are here unless there are more than room.
    Abstraction::IState* _state = nullptr;
    std::array<Abstraction::ITransition*, 6> _transitions{};
    std::size_t _transitionCount = 0;
    bool _isUpdating = false;
    Poll* _poll = nullptr;  ///< The innermost update's, while one runs.
    Item _current;

    SharedSignal<IState*, IState*> _onStateChanged;
    std::vector<Item> _dataTable;  ///< In the order of adding.
    std::vector<std::shared_ptr<const void>> _retired;
};

}  // namespace Core

}  // namespace Systems::StateMachine
