#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

/// A list of callbacks that are called together, in the order in which they were added.
/// A call reaches the listeners that there were when it began, and allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = Action<Args...>;

    /// A listener that is added twice is called twice.
    void Add(Listener listener) {
        if (listener) Edit().push_back(std::move(listener));
    }

    /// Takes out the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        std::vector<Listener>& listeners = Edit();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    void Clear() { _listeners.reset(); }

    /// How many listeners are still alive.
    std::size_t Count() const {
        if (!_listeners) return 0;
        return std::count_if(_listeners->begin(), _listeners->end(),
                             [](const Listener& listener) { return !listener.HasExpired(); });
    }

    /// An exception skips the later listeners and reaches the caller.
    void operator()(Argument<Args>... args) const {
        if (const auto listeners = _listeners) {
            for (const Listener& listener : *listeners) listener(args...);
        }
    }

private:
    /// The list, no longer shared with a call in progress, and rid of dead listeners.
    std::vector<Listener>& Edit() {
        if (!_listeners) {
            _listeners = std::make_shared<std::vector<Listener>>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        }
        std::erase_if(*_listeners, [](const Listener& listener) { return listener.HasExpired(); });
        return *_listeners;
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
};

}  // namespace Engine
