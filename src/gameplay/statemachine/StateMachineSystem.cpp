#include "gameplay/statemachine/StateMachineSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Systems::StateMachine::Core {

using Abstraction::ITransition;
using Abstraction::StatePtr;

std::span<const std::shared_ptr<ITransition>> StateMachineSystem::CurrentStateTransitions() const {
    if (!_current) return {};
    return _current->Transitions;
}

void StateMachineSystem::AddState(StatePtr state, Abstraction::TransitionList transitions) {
    if (!state || std::ranges::count(transitions, nullptr) > 0) {
        throw Engine::NullReferenceError("A state or one of its transitions is missing");
    }
    if (Find(state->Id())) throw Engine::DuplicateKeyError(fmt::format("There is already a state {}", state->Id()));

    _dataTable.push_back(std::make_shared<Data::StateDataItem>(state, std::move(transitions)));
    if (!_current) ChangeState(state->Id(), false);
}

void StateMachineSystem::ClearStateMachine() {
    for (Item& item : _dataTable) Retire(std::move(item));
    _dataTable.clear();
    Retire(std::exchange(_current, nullptr));
    Moved();
    RefreshView();
}

bool StateMachineSystem::RemoveState(StatePtr state) {
    if (!state) throw std::invalid_argument("the input state is invalid");
    const Item removed = Find(state->Id());
    if (!removed) return false;

    std::erase(_dataTable, removed);
    for (const Item& item : _dataTable) {
        auto& transitions = item->Transitions;
        for (std::size_t i = 0; i < transitions.size();) {
            if (transitions[i]->TargetState() != state) {
                ++i;
                continue;
            }
            // An update that is trying this list, or a walk of it, goes on from where it was.
            for (Poll* poll = _poll; poll != nullptr; poll = poll->outer) {
                if (poll->item != item.get()) continue;
                if (i < poll->index) {
                    --poll->index;
                } else if (i == poll->index && !poll->isGone) {
                    poll->isGone = true;
                }
            }
            Retire(transitions[i]);
            transitions.erase(transitions.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Retire(removed);
    RefreshView();
    if (_change != nullptr && !_change->isOver) {
        // The change under way goes on, and leaves the removed state if that is where the machine is.
        if (_change->target == removed) _change->target = _dataTable.empty() ? nullptr : _dataTable.front();
    } else if (removed == _current && !_dataTable.empty()) {
        ChangeState(_dataTable.front()->State->Id(), false);
    }
    return true;
}

void StateMachineSystem::ForceChangeState(std::string_view id) {
    if (!Find(id)) return;
    ChangeState(id, true);
}

void StateMachineSystem::UpdateMachine() {
    if (_state == nullptr) return;
    // What the state removes or clears is kept until the update is over.
    struct Scope {
        explicit Scope(StateMachineSystem& machine)
            : machine(machine), isOutermost(!std::exchange(machine._isUpdating, true)), poll{.outer = machine._poll} {
            machine._poll = &poll;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            machine._poll = poll.outer;
            if (!isOutermost) return;
            machine._isUpdating = false;
            machine._retired.clear();
        }

        StateMachineSystem& machine;
        bool isOutermost;
        Poll poll{};
    } scope(*this);

    _state->OnStateUpdate();
    // A new item, or none, if the state has moved the machine on or cleared it.
    Poll& poll = scope.poll;
    poll.item = _current.get();
    while (poll.item != nullptr && poll.item == _current.get() && poll.index < _transitionCount) {
        ITransition& transition = TransitionAt(poll.index);
        poll.isGone = false;
        const bool holds = transition.TransitionUpdate();
        if (poll.item != _current.get()) return;  // It moved the machine itself.
        if (poll.isGone) continue;                // Its target was removed: the next one is now at its index.
        if (holds && transition.TargetState()) {
            const StatePtr target = transition.TargetState();
            ChangeState(target->Id(), true);
            return;
        }
        ++poll.index;
    }
}

void StateMachineSystem::RefreshView() {
    _state = _current ? _current->State.get() : nullptr;
    _transitionCount = _current ? _current->Transitions.size() : 0;
    if (_transitionCount > _transitions.size()) return;
    for (std::size_t i = 0; i < _transitionCount; ++i) _transitions[i] = _current->Transitions[i].get();
}

void StateMachineSystem::Retire(std::shared_ptr<const void> gone) {
    if (_isUpdating && gone) _retired.push_back(std::move(gone));
}

StateMachineSystem::Item StateMachineSystem::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(_dataTable, [id](const Item& item) { return item->State->Id() == id; });
    return found != _dataTable.end() ? *found : nullptr;
}

void StateMachineSystem::Moved() {
    ++_moves;
    for (Change* change = _change; change != nullptr; change = change->outer) change->isOver = true;
}

bool StateMachineSystem::Walk(const Item& item, void (ITransition::*call)(), const Change* change) {
    struct Scope {
        Scope(StateMachineSystem& machine, const Item& item)
            : machine(machine), walk{.item = item.get(), .outer = machine._poll} {
            machine._poll = &walk;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { machine._poll = walk.outer; }

        StateMachineSystem& machine;
        Poll walk;
    } scope(*this, item);

    const std::uint64_t moves = _moves;
    Poll& walk = scope.walk;
    while (walk.index < item->Transitions.size()) {
        // Held here, as the callback may remove it from the list.
        const std::shared_ptr<ITransition> transition = item->Transitions[walk.index];
        walk.isGone = false;
        ((*transition).*call)();
        if (_moves != moves) return false;
        if (change != nullptr && change->target != item) return true;
        if (!walk.isGone) ++walk.index;  // Else the next one is now at its index.
    }
    return true;
}

void StateMachineSystem::ChangeState(std::string_view id, bool isLeaving) {
    struct Scope {
        explicit Scope(StateMachineSystem& machine) : machine(machine), change{.outer = machine._change} {
            machine._change = &change;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Changes begun after `End` are over by the time this one's call is.
        ~Scope() { End(); }
        void End() { machine._change = change.outer; }

        StateMachineSystem& machine;
        Change change;
    } scope(*this);
    scope.change.target = Find(id);

    const Item from = _current;
    const StatePtr oldState = from ? from->State : nullptr;
    const std::uint64_t moves = _moves;
    const bool isKnown = scope.change.target != nullptr;
    if (isLeaving && from && !Walk(from, &ITransition::OnTransitionDeactivate)) return;
    if (!isKnown) throw Engine::KeyNotFoundError(fmt::format("There is no state {}", id));

    // The new state's transitions are armed before the old state is left. A state that is removed meanwhile sends
    // the change on to the first remaining one; with none left, the machine stays where it was.
    Item next;
    bool isExited = false;
    for (;;) {
        next = scope.change.target;
        if (!next || !Walk(next, &ITransition::OnTransitionActivate, &scope.change)) return;
        if (scope.change.target != next) continue;
        if (oldState && !std::exchange(isExited, true)) {
            oldState->OnExitState(next->State.get());
            if (_moves != moves) return;
            if (scope.change.target != next) continue;
        }
        break;
    }
    scope.End();
    // The state left may be one that was removed, which an update may still be trying.
    Retire(std::exchange(_current, next));
    Moved();
    RefreshView();
    next->State->OnEnterState(oldState.get());
    _onStateChanged(oldState.get(), next->State.get());
}

}  // namespace Systems::StateMachine::Core
