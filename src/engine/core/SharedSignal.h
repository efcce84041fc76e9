#pragma once

#include <mutex>

#include "engine/core/Signal.h"

namespace Engine {

/// A `Signal` that any thread may add to and remove from. Listeners run on the thread that raises it, under no lock.
template <class... Args>
class SharedSignal {
public:
    void Add(const Action<Args...>& listener) {
        Edit([&](Signal<Args...>& signal) { signal.Add(listener); });
    }

    void Remove(const Action<Args...>& listener) {
        Edit([&](Signal<Args...>& signal) { signal.Remove(listener); });
    }

    void operator()(Argument<Args>... args) const {
        std::unique_lock lock(_mutex);
        const Signal<Args...> listeners = _signal;
        lock.unlock();
        listeners(args...);
    }

private:
    /// Changing a copy leaves alone the list that a call on another thread may be walking.
    template <class Change>
    void Edit(Change change) {
        const std::scoped_lock lock(_mutex);
        Signal<Args...> changed = _signal;
        change(changed);
        _signal = std::move(changed);
    }

    mutable std::mutex _mutex;
    Signal<Args...> _signal;
};

}  // namespace Engine
