/*
 * Checks that reminders are scheduled when the game loses focus or quits, and are gone once the
 * player is back.
 */
#include "engine/platform/NotificationCenter.h"
#include "support/GameTest.h"

namespace {

using Engine::Notification;
using testing::IsEmpty;

struct ReminderTest : GameTest {
    static std::span<const Notification> Scheduled() { return Engine::NotificationCenter::Get().Scheduled(); }
};

TEST_F(ReminderTest, RemindersArePendingOnlyWhileThePlayerIsAway) {
    LaunchToLevel();
    EXPECT_THAT(Scheduled(), IsEmpty());

    App().SetFocus(false);
    StepFrames();
    // Kept as a number, because the list is emptied on return and filled anew by the restart.
    const std::size_t count = Scheduled().size();
    EXPECT_GT(count, 1);
    for (const Notification& reminder : Scheduled()) {
        EXPECT_FALSE(reminder.title.empty() || reminder.text.empty());
        EXPECT_GT(reminder.fireTime, std::time(nullptr));
        EXPECT_TRUE(std::filesystem::exists(ContentFolder() / "sprites/icons" / (reminder.largeIcon + ".svg")));
    }
    // Regaining focus clears the list at once, without a frame being stepped.
    App().SetFocus(true);
    EXPECT_THAT(Scheduled(), IsEmpty());

    RestartApplication();
    EXPECT_EQ(Scheduled().size(), count) << "quitting schedules them too";
    LaunchToLevel();
    EXPECT_THAT(Scheduled(), IsEmpty());
}

}  // namespace
