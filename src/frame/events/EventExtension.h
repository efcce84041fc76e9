#pragma once

#include "frame/events/EEventType.h"
#include "frame/events/IEvent.h"

/// The game's side of the event bus:
///
///     ListenToEvent(_event, EEventType::OnLevelUp, Bind(this, &AreaHandler::OnLevelUp));
///     BroadcastEvent(_event, EEventType::OnEnemyDied, Ref<IEnemy>(this));
///
/// A listener or values that do not fit the event do not compile.
namespace Common::Extensions::EventExtension {

using Korvane::EventDomain::Abstraction::IEvent;

/// Never defined: its name is what the compiler reports.
void TheEventCarriesOtherValues();

/// An event id that was checked, while compiling, to carry exactly `Values`.
template <class... Values>
struct CheckedEvent {
    consteval CheckedEvent(EEventType eventType) : id(static_cast<int>(eventType)) {
        if (!Carries(eventType, Payload<Values...>())) TheEventCarriesOtherValues();
    }

    int id;
};

template <class... Values>
using EventOf = std::type_identity_t<CheckedEvent<Values...>>;

inline IEvent& Bus(IEvent* eventController) {
    if (eventController == nullptr) throw Engine::NullReferenceError("There is no event bus");
    return *eventController;
}

template <class... Values>
void ListenToEvent(IEvent* eventController, EventOf<Values...> eventType, Action<Values...> action) {
    Bus(eventController).ListenToEvent(eventType.id, std::move(action));
}

template <class... Values>
void RemoveEventListener(IEvent* eventController, EventOf<Values...> eventType, const Action<Values...>& action) {
    Bus(eventController).RemoveEventListener(eventType.id, action);
}

/// The values are copied, so a listener may change what they were read from.
template <class... Values>
void BroadcastEvent(IEvent* eventController, EventOf<Values...> eventType, Values... values) {
    Bus(eventController).BroadcastEvent(eventType.id, values...);
}

}  // namespace Common::Extensions::EventExtension
