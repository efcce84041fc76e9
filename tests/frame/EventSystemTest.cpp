/*
 * Tests the event bus: the order of listeners, changes made during a broadcast, exceptions, and
 * the rule that an id carries one list of argument types. Most tests subscribe listeners that add
 * a letter to a string, so that string shows who was called and in what order. The last ones use
 * the startup event and the game's typed events.
 */
#include "frame/Prelude.h"
#include "frame/container/ServiceProvider.h"
#include "frame/events/EventSystem.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using Korvane::EventDomain::Core::EventSystem;
using Messenger = Korvane::EventDomain::Core::Messenger<int>;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct EventSystemTest : testing::Test {
    // The letter is added before the extra action runs, so a listener that throws is still heard.
    Action<> Note(
        char letter, std::function<void()> then = [] {}) {
        return {&bus, [=, this] {
                    heard += letter;
                    then();
                }};
    }

    std::string Raise(int id) {
        // Cleared before the broadcast and not after, so a test can still read the letters when
        // the broadcast throws.
        heard.clear();
        bus.BroadcastEvent(id);
        return heard;
    }

    EventSystem bus;
    std::string heard;
};

TEST_F(EventSystemTest, ChangesDuringABroadcastCountFromTheNextOne) {
    // Kept in a variable because removal needs the same listener that was added.
    const Action<> c = Note('C');
    bool isFirst = true;
    bus.ListenToEvent(1, Note('A', [&] {
                          // Acts on the first call alone; otherwise each broadcast would add one
                          // more D.
                          if (!std::exchange(isFirst, false)) return;
                          bus.RemoveEventListener(1, c);
                          bus.ListenToEvent(1, Note('D'));
                      }));
    bus.ListenToEvent(1, Note('B'));
    bus.ListenToEvent(1, c);
    // C is still called and D not yet, as a broadcast works on the listeners it began with.
    EXPECT_EQ(Raise(1), "ABC");
    EXPECT_EQ(Raise(1), "ABD");
}

TEST_F(EventSystemTest, ARemovalTakesTheLastSubscriptionAndFailsOnlyWithoutListeners) {
    const Action<> a = Note('A');
    const Action<> b = Note('B');
    for (const Action<>& listener : {a, b, a}) bus.ListenToEvent(1, listener);
    EXPECT_TRUE(bus.RemoveEventListener(1, a));
    // X was never added, yet the answer is true: the result tells whether the event had listeners,
    // not whether one was removed.
    EXPECT_TRUE(bus.RemoveEventListener(1, Note('X')));
    EXPECT_EQ(Raise(1), "AB");

    bus.RemoveEventListener(1, a);
    bus.RemoveEventListener(1, b);
    EXPECT_FALSE(bus.RemoveEventListener(1, a));
    // With its last listener gone, the id has no argument types to keep to, so these arguments are
    // accepted.
    EXPECT_NO_THROW(bus.BroadcastEvent(1, 2.0f, true));
}

TEST_F(EventSystemTest, AListenersExceptionSkipsTheRestAndReachesTheBroadcaster) {
    bus.ListenToEvent(1, Note('A', [] { throw std::runtime_error("no"); }));
    bus.ListenToEvent(1, Note('B'));
    EXPECT_THROW(Raise(1), std::runtime_error);
    EXPECT_EQ(heard, "A");
}

TEST_F(EventSystemTest, AnIdCarriesOneShape) {
    const Action<bool> flag(&bus, [](bool) {});
    bus.ListenToEvent(7, Bind(&bus, [](int) {}));
    // The message names types by their number of arguments, so the int and bool actions both read
    // Action`1 although they don't match.
    EXPECT_THAT([&] { bus.ListenToEvent(7, flag); },
                ThrowsMessage<Messenger::ListenerException>(HasSubstr(
                    "event type 7. Current listeners have type Action`1 and listener being added has type Action`1")));
    EXPECT_THAT([&] { bus.BroadcastEvent(7, 1, 2); }, ThrowsMessage<Messenger::BroadcastException>(HasSubstr("\"7\"")));
    EXPECT_THROW(bus.RemoveEventListener(7, flag), Engine::InvalidCastError);
}

TEST_F(EventSystemTest, TheStartupEventCarriesTheProviderOnItsReservedId) {
    Korvane::DependencyInjection::Core::ServiceProvider provider(1);
    const IServiceProvider* received = nullptr;
    bus.ListenToStartupEvent({&bus, [&](IServiceProvider& services) { received = &services; }});
    bus.BroadcastStartupEvent(provider);
    EXPECT_EQ(received, &provider);
    // -1000 is the startup event's id. A broadcast without the provider doesn't match its listener
    // and throws.
    EXPECT_THROW(bus.BroadcastEvent(-1000), Messenger::BroadcastException);
}

struct Purse final : Object {
    void OnChanged(ECurrencyType, int change) { total += change; }
    int total = 0;
};

TEST_F(EventSystemTest, AGameEventReachesItsListenerWithoutAllocating) {
    Purse purse;
    ListenToEvent(&bus, EEventType::OnCurrencyValueChanged, Bind(&purse, &Purse::OnChanged));
    // Starts after the subscription, which may allocate. The count covers one event with a
    // listener and one without.
    const AllocationCounter allocations;
    BroadcastEvent(&bus, EEventType::OnCurrencyValueChanged, ECurrencyType::DNA, -30);
    BroadcastEvent(&bus, EEventType::OnMerge);
    EXPECT_EQ(allocations.Count(), 0U);

    // 9 is the number behind OnCurrencyValueChanged, so the raw call reaches the same listener.
    bus.BroadcastEvent(9, ECurrencyType::DNA, -1);
    // A second Bind of the same object and method equals the first, so no handle has to be kept.
    // The total stays at -30 - 1 = -31 and the -100 is not heard.
    RemoveEventListener(&bus, EEventType::OnCurrencyValueChanged, Bind(&purse, &Purse::OnChanged));
    bus.BroadcastEvent(9, ECurrencyType::DNA, -100);
    EXPECT_EQ(purse.total, -31);
}

}  // namespace
