#pragma once

#include "frame/events/IEvent.h"

namespace Korvane::EventDomain::Core {

class EventSystem final : public Object, public Abstraction::IEvent {
public:
    static constexpr int STARTUP_EVENT_ID = -1000;

    void ListenToStartupEvent(Action<IServiceProvider&> callEvent) override {
        _eventMessenger.AddListener(STARTUP_EVENT_ID, std::move(callEvent));
    }
    void BroadcastStartupEvent(IServiceProvider& inputValue) override {
        _eventMessenger.Broadcast<IServiceProvider&>(STARTUP_EVENT_ID, inputValue);
    }

private:
    Messenger<int>& EventMessenger() override { return _eventMessenger; }

    Messenger<int> _eventMessenger;
};

}  // namespace Korvane::EventDomain::Core
