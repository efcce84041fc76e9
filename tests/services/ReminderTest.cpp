/*
 * Checks that notifications are scheduled, changed and cleared under the right ids, and that the
 * reminder service plans a set when the player leaves and drops it on return. The fixture is also
 * the variable database the service reads from, loading its view data from test content.
 * Application events go in through the event system, and results are read from the engine's
 * NotificationCenter.
 */
#include <set>

#include "engine/assets/Resources.h"
#include "engine/platform/NotificationCenter.h"
#include "frame/events/EventSystem.h"
#include "services/ServiceTypes.h"
#include "services/engagement/AndroidNotificationHandler.h"
#include "services/engagement/EngagementSystem.h"
#include "services/notifications/NotificationService.h"
#include "support/EngineTest.h"

namespace {

using Engine::Notification;
using Korvane::EngagementDomain::Data::NotificationData;
using Korvane::ResourceDomain::Abstraction::VariableValue;
using Systems::EngagementDomain::Runtime::Data::NotificationViewData;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct ReminderTest : EngineTest, Korvane::ResourceDomain::Abstraction::IVariableDatabase {
    ReminderTest() { Services::RegisterServiceTypes(); }

    Object* FindDataObject(std::string_view key) const override {
        return Engine::Resources::Load<NotificationViewData>(key);
    }
    std::optional<VariableValue> FindVariable(std::string_view) const override { return {}; }

    static std::span<const Notification> Scheduled() { return Engine::NotificationCenter::Get().Scheduled(); }
    static NotificationData Data(std::string title) { return {{}, std::move(title), "", "", "", "", {}}; }
    void SetFocus(bool hasFocus) { BroadcastEvent(&events, EEventType::OnApplicationStateChange, hasFocus); }

    Managements::Handlers::Engagment::AndroidNotificationHandler handler;
    Korvane::EngagementDomain::EngagementSystem engagement{&handler, nullptr};
    Korvane::EventDomain::Core::EventSystem events;
    // Declared last, so it is destroyed before the engagement and event systems it works with.
    Services::Core::Notification::NotificationService service{&engagement};
};

TEST_F(ReminderTest, OnlyAWholeDecimalIdReachesANotification) {
    const std::string id = engagement.SendNotification(Data("first"));
    // Each of these has to be refused whole, not read up to the first bad character. 4294967297 is
    // 2^32 + 1, which would turn into 1 if cut to 32 bits.
    for (const std::string& bad : {std::string(), id + "x", id + ".0", std::string("4294967297")}) {
        engagement.SendNotification(bad, Data("bad"));
        engagement.UpdateNotification(bad, Data("bad"));
        engagement.ClearNotification(bad);
    }
    // A well-formed id that is not scheduled: an update must not create a notification.
    engagement.UpdateNotification("77", Data("not scheduled"));
    EXPECT_THAT(Scheduled(), ElementsAre(Field(&Notification::title, "first")));

    engagement.SendNotification("-5", Data("second"));
    engagement.UpdateNotification("-5", Data("changed"));
    engagement.ClearNotification(id);
    EXPECT_THAT(Scheduled(), ElementsAre(Field(&Notification::title, "changed")));
}

TEST_F(ReminderTest, LeavingSchedulesOneForEachDelayAndComingBackClearsThem) {
    WriteContent("resources/NotificationViewData.json",
                 R"({"type": "NotificationViewData", "_notificationDataViewItem": [
        {"_minutes": 60, "_notificationDataViewItem": [{"_notificationTitle": "a"}, {"_notificationTitle": "b"}]},
        {"_minutes": 5},
        {"_minutes": 1440, "_notificationDataViewItem": [{"_notificationTitle": "c", "_notificationContext": "d"}]}]})");
    engagement.SendNotification(Data("from the last run"));
    service.Initialization(*this, events);
    EXPECT_THAT(Scheduled(), IsEmpty());

    std::set<std::string> titles;
    // Each leaving picks one title per delay; the 5-minute entry has no items, so two
    // notifications remain. If a and b are equally likely, 64 rounds miss one of them with a
    // chance of 2^-63. Frames are stepped because a second leaving within one frame keeps the
    // existing set.
    for (int i = 0; i < 64; ++i) {
        StepFrames();
        SetFocus(false);
        ASSERT_EQ(Scheduled().size(), 2);
        titles.insert(Scheduled()[0].title);
    }
    EXPECT_THAT(titles, ElementsAre("a", "b"));
    const Notification last = Scheduled()[1];
    // Fire times are in seconds: 1440 minutes are 86,400, with 30 seconds of slack for the clock.
    EXPECT_NEAR(last.fireTime - std::time(nullptr), 1440 * 60, 30);
    EXPECT_THAT((std::vector{last.title, last.text, last.channel, last.smallIcon, last.largeIcon}),
                ElementsAre("c", "d", "default_channel", "icon_0", "icon_1"));

    // Losing focus and quitting can fall in one frame, and the unchanged id proves that the set
    // was not rebuilt. Coming back lifts that rule, so the later quit schedules anew although no
    // frame has passed.
    BroadcastEvent(&events, EEventType::OnApplicationQuit);
    EXPECT_EQ(Scheduled()[1].id, last.id) << "quitting in the same frame keeps the set";
    SetFocus(true);
    EXPECT_THAT(Scheduled(), IsEmpty());
    BroadcastEvent(&events, EEventType::OnApplicationQuit);
    EXPECT_EQ(Scheduled().size(), 2) << "even within that frame";
}

}  // namespace
