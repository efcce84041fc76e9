#pragma once

#include <array>
#include <cstdint>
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
        Poll* outer = nullptr;  ///< An update or a walk that a callback of this one was called from.
    };
    /// A change of state under way. A removal of its target sends it on to the first remaining state instead, and a
    /// removal of the state that it leaves does not move the machine a second time.
    struct Change {
        Item target;
        bool isOver = false;      ///< A callback of it has moved the machine on, or cleared it.
        Change* outer = nullptr;  ///< A change that a callback of this one was called from.
    };

    Item Find(std::string_view id) const;
    /// Changes to the state with that id, first disarming the current state's transitions if `isLeaving`. Throws, once
    /// they are disarmed, for an id that the machine does not have.
    void ChangeState(std::string_view id, bool isLeaving);
    /// Arms or disarms each transition of the item's list in turn. One removed from the list meanwhile is not passed
    /// over and none is called twice. The rest of the list is left if `change` no longer goes to the item, and, with a
    /// false result, if a callback has moved the machine on or cleared it.
    bool Walk(const Item& item, void (Abstraction::ITransition::*call)(), const Change* change = nullptr);
    /// The machine has a new state, or none: the changes under way are over.
    void Moved();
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
    Poll* _poll = nullptr;      ///< The innermost update's or walk's, while one runs.
    Change* _change = nullptr;  ///< The innermost change's, until its state is entered.
    std::uint64_t _moves = 0;   ///< Changes made and clears, by which a walk sees that a callback moved the machine.
    Item _current;

    SharedSignal<IState*, IState*> _onStateChanged;
    std::vector<Item> _dataTable;  ///< In the order of adding.
    std::vector<std::shared_ptr<const void>> _retired;
};

}  // namespace Core

}  // namespace Systems::StateMachine
