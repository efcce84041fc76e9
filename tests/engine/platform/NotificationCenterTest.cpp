/*
 * Checks that scheduled notifications survive a restart and that due ones are handed to the
 * notify-send command once the application loses focus. A shell script placed first in PATH stands
 * in for that command and writes down its arguments, which the test reads back after polling for
 * the file.
 */
#include <thread>

#include "engine/core/Files.h"
#include "engine/platform/NotificationCenter.h"
#include "support/EngineTest.h"

namespace {

using Engine::Notification;
using Engine::NotificationCenter;
using testing::ElementsAre;
using testing::Field;

struct NotificationCenterTest : EngineTest {
    NotificationCenterTest() : EngineTest(Content::Game) {}
    // The environment belongs to the whole process, so a changed PATH would reach the tests that
    // follow.
    ~NotificationCenterTest() override { setenv("PATH", path.c_str(), 1); }

    const std::string path = std::getenv("PATH");
};

TEST_F(NotificationCenterTest, TheScheduleOutlivesTheProgramAndADamagedOneIsSetAside) {
    const int id = NotificationCenter::Get().Send({.title = "First"});
    NotificationCenter::Get().SendWithId({.id = id + 1, .title = "Second", .repeatInterval = 60});
    RestartApplication();
    // The id chosen by the caller, id + 1, also counts as taken after the restart.
    EXPECT_EQ(NotificationCenter::Get().Send({.title = "Third"}), id + 2);
    EXPECT_THAT(
        NotificationCenter::Get().Scheduled(),
        ElementsAre(Field(&Notification::title, "First"), Field(&Notification::repeatInterval, 60), testing::_));

    RestartApplication();
    // Valid JSON, but the id is a string. It is written before the new run first asks for the
    // schedule.
    Engine::Files::WriteAtomically(DataFolder() / "notifications.json", R"({"scheduled": [{"id": "x"}]})");
    EXPECT_TRUE(NotificationCenter::Get().Scheduled().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("notifications.json")));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "notifications.json.rejected"));
}

TEST_F(NotificationCenterTest, WhatIsDueIsShownInTheBackgroundWithItsTextsAsTheyAre) {
    const TemporaryFolder tools;
    const std::filesystem::path sender = tools.Path() / "notify-send";
    // The arguments go to a ".part" file that is then renamed, so the polling below cannot find a
    // half-written ".shown".
    Engine::Files::WriteAtomically(sender,
                                   "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\"\nmv \"$0.part\" \"$0.shown\"\n");
    std::filesystem::permissions(sender, std::filesystem::perms::owner_all);
    setenv("PATH", (tools.Path().string() + ":" + path).c_str(), 1);

    NotificationCenter& center = NotificationCenter::Get();
    const std::int64_t now = std::time(nullptr);
    center.RequestPermission();
    center.RegisterChannel("news", {});
    center.Send({.channel = "news", .title = "--help", .text = "$(true) 'x'", .fireTime = now, .repeatInterval = 600});
    // This channel was not registered: the notification is due, and leaves the schedule without a
    // repeat.
    center.Send({.channel = "unknown", .fireTime = now});
    center.Send({.channel = "news", .fireTime = now + 500});
    StepFrames();
    // While the application has focus, even what is due stays scheduled.
    EXPECT_EQ(center.Scheduled().size(), 3);

    App().SetFocus(false);
    StepFrames();
    // The repeating one moves on by at least its 600 seconds, and the one due in 500 is untouched.
    EXPECT_THAT(center.Scheduled(), ElementsAre(Field(&Notification::fireTime, testing::Ge(now + 600)),
                                                Field(&Notification::fireTime, now + 500)));
    const std::filesystem::path shown = sender.string() + ".shown";
    // Waits at most 1000 * 10 ms, about ten seconds, for the other process.
    for (int i = 0; i < 1000 && !exists(shown); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The "--" ends the options, so the title "--help" is taken as text, and "$(true)" arrives
    // unexpanded.
    EXPECT_THAT(Engine::Files::Read(shown), testing::EndsWith("|--|--help|$(true) 'x'|"));
}

}  // namespace
