#pragma once

#include "frame/container/IServiceProvider.h"
#include "frame/events/Messenger.h"

namespace Korvane::EventDomain::Abstraction {

/// The event bus. An id carries one shape of values; listening to it or raising it with another throws.
/// Game code uses the checked forms of `EventExtension`.
class IEvent {
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;

    virtual ~IEvent() = default;

    template <class... Args>
    void ListenToEvent(int messageId, Action<Args...> callEvent) {
        EventMessenger().AddListener(messageId, std::move(callEvent));
    }

    template <class... Args>
    void BroadcastEvent(int messageId, const Args&... values) {
        EventMessenger().Broadcast(messageId, values...);
    }

    /// False only if the id has no listeners.
    template <class... Args>
    bool RemoveEventListener(int messageId, const Action<Args...>& callEvent) {
        return EventMessenger().RemoveListener(messageId, callEvent);
    }

    /// Of all ids, but for those whose owners are gone.
    std::size_t ListenerCount() { return EventMessenger().ListenerCount(); }

    virtual void ListenToStartupEvent(Action<IServiceProvider&> callEvent) = 0;
    virtual void BroadcastStartupEvent(IServiceProvider& inputValue) = 0;

private:
    virtual Core::Messenger<int>& EventMessenger() = 0;
};

}  // namespace Korvane::EventDomain::Abstraction
