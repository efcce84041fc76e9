#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/Prelude.h"

namespace Korvane::EventDomain::Core {

/// Listeners by key. All listeners of a key have one shape: the same types of values, in the same order.
/// Main thread only.
template <class EventType>
class Messenger {
public:
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    template <class... Args>
    void AddListener(const EventType& eventType, Action<Args...> handler) {
        if (!handler) return;
        OnListenerAdding(eventType, handler);
        std::unique_ptr<IListeners>& entry = _eventTable[eventType];
        if (!entry) entry = std::make_unique<Listeners<Args...>>();
        Find<Args...>(eventType)->Add(std::move(handler));
    }

    /// False only if the key has no listeners.
    template <class... Args>
    bool RemoveListener(const EventType& eventType, const Action<Args...>& handler) {
        if (!OnListenerRemoving(eventType)) return false;
        Signal<Args...>* listeners = Find<Args...>(eventType);
        if (listeners == nullptr) {
            throw Engine::InvalidCastError(fmt::format("The listeners of event type {} have another shape", eventType));
        }
        listeners->Remove(handler);
        OnListenerRemoved(eventType);
        return true;
    }

    /// Calls the listeners that there are now, in order, and allocates nothing.
    template <class... Args>
    void Broadcast(const EventType& eventType, const Args&... values) {
        OnBroadcasting(eventType);
        if (const Signal<Args...>* listeners = Find<Args...>(eventType)) {
            (*listeners)(values...);
        } else if (HasListeners(eventType)) {
            throw CreateBroadcastSignatureException(eventType);
        }
    }

    void Cleanup() { _eventTable.clear(); }

    /// Of all keys. Listeners whose owners are gone do not count.
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& entry : _eventTable) count += entry.second->Count();
        return count;
    }

    template <class Message>
    void ClearListener(const Message& message) {
        _eventTable.erase(static_cast<EventType>(message));
    }

    /// Throws unless a listener of this shape may join the key.
    template <class... Args>
    void OnListenerAdding(const EventType& eventType, const Action<Args...>&) {
        if (!HasListeners(eventType) || Find<Args...>(eventType) != nullptr) return;
        throw ListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {}. Current listeners have type {} "
            "and listener being added has type {}",
            eventType, ShortName(_eventTable.at(eventType)->ValueCount()), ShortName(sizeof...(Args))));
    }

    bool OnListenerRemoving(const EventType& eventType) { return HasListeners(eventType); }

    /// Drops the key's entry if no listener is left in it.
    void OnListenerRemoved(const EventType& eventType) {
        const auto entry = _eventTable.find(eventType);
        if (entry != _eventTable.end() && entry->second->Count() == 0) _eventTable.erase(entry);
    }

    void OnBroadcasting(const EventType&) {}

    static BroadcastException CreateBroadcastSignatureException(const EventType& eventType) {
        return BroadcastException(fmt::format(
            "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", eventType));
    }

private:
    struct IListeners {
        virtual ~IListeners() = default;
        virtual std::size_t Count() const = 0;
        virtual std::size_t ValueCount() const = 0;
    };

    template <class... Args>
    struct Listeners final : IListeners {
        std::size_t Count() const override { return signal.Count(); }
        std::size_t ValueCount() const override { return sizeof...(Args); }

        Signal<Args...> signal;
    };

    static std::string ShortName(std::size_t valueCount) {
        return valueCount == 0 ? "Action" : fmt::format("Action`{}", valueCount);
    }

    /// Null if the key has no entry, or one of another shape.
    template <class... Args>
    Signal<Args...>* Find(const EventType& eventType) const {
        const auto entry = _eventTable.find(eventType);
        auto* listeners = entry != _eventTable.end() ? Cast<Listeners<Args...>>(entry->second.get()) : nullptr;
        return listeners != nullptr ? &listeners->signal : nullptr;
    }

    /// Listeners whose owners are gone do not count.
    bool HasListeners(const EventType& eventType) {
        OnListenerRemoved(eventType);
        return _eventTable.contains(eventType);
    }

    std::unordered_map<EventType, std::unique_ptr<IListeners>> _eventTable;
};

}  // namespace Korvane::EventDomain::Core
