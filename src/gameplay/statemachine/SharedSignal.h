#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/Prelude.h"

namespace Systems::StateMachine {

/// A list of callbacks that are called together, in the order in which they were added. Listeners may be added and
/// removed from any thread, since each change swaps in a new list; it is raised on the main thread, and a call reaches
/// the listeners that there were when it began.
template <class... Args>
class SharedSignal {
public:
    using Listener = Action<Args...>;

    /// A listener that is added twice is called twice.
    void Add(Listener listener) {
        if (listener) Edit([&](std::vector<Listener>& listeners) { listeners.push_back(listener); });
    }

    /// Takes out the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        Edit([&](std::vector<Listener>& listeners) {
            const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
            if (found != listeners.rend()) listeners.erase(std::next(found).base());
        });
    }

    void operator()(Engine::Argument<Args>... args) const {
        if (const auto listeners = _listeners.load()) {
            for (const Listener& listener : *listeners) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    template <class Change>
    void Edit(const Change& change) {
        std::shared_ptr<const List> old = _listeners.load();
        std::shared_ptr<const List> next;
        do {
            auto edited = old ? std::make_shared<List>(*old) : std::make_shared<List>();
            std::erase_if(*edited, [](const Listener& listener) { return listener.HasExpired(); });
            change(*edited);
            next = std::move(edited);
        } while (!_listeners.compare_exchange_weak(old, next));
    }

    std::atomic<std::shared_ptr<const List>> _listeners;
};

}  // namespace Systems::StateMachine
