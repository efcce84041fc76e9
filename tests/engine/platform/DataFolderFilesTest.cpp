/*
 * Puts obstacles where the engine keeps its notifications, preferences and analytics journal, then
 * checks what the writers leave on disk. The fixture makes the data folder and a second one beside
 * it, whose file "kept" shows whether a write went astray. A test plants something by path, uses a
 * singleton, and then compares the files with the errors and warnings that were reported. Tests
 * that run in rounds restart the application before planting, so that a round begins with a new
 * run.
 */
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Files.h"
#include "engine/platform/AnalyticsSdks.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::AnalyticsJournal;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct DataFolderFilesTest : EngineTest {
    DataFolderFilesTest() {
        fs::create_directories(DataFolder());
        fs::create_directories(Outside());
        Engine::Files::WriteAtomically(Outside() / "kept", "not the game's");
    }

    /// A folder beside the data folder, which the game must never write in.
    fs::path Outside() const { return DataFolder().parent_path() / "outside"; }

    // A file that cannot be opened gives no lines, just as an empty one does; a last line without
    // a newline still counts.
    std::vector<std::string> Lines(std::string_view name) const {
        std::ifstream file(DataFolder() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    static void Journal(const std::string& name) { AnalyticsJournal::Get().Append("Test", name, {}); }
};

struct Planted {
    const char* what;
    std::function<void(const fs::path& path, const fs::path& outside)> plant;
};

// The path must be free, since mkfifo and create_symlink both fail on a name that exists. The
// ASSERT leaves only its own lambda: the failure is recorded and the round goes on. Nothing is at
// "made", so creating a file through that link would make one outside the data folder.
const Planted PLANTED[] = {
    {"a named pipe", [](const fs::path& path, const fs::path&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"a link that leads nowhere",
     [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside / "made", path); }},
    {"a link to a file elsewhere",
     [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside / "kept", path); }},
};

// A read or an append that waits on a pipe never returns; the splash waits for both.
TEST_F(DataFolderFilesTest, WhatIsNotAFileOfTheFolderIsKeptAsideAndAFileTakesItsPlace) {
    // What brings a write about differs: preferences need Save, notifications are given one Step
    // after Send, and the journal gets nothing beyond the append itself.
    const std::pair<std::string_view, std::function<void()>> users[] = {
        {Engine::NotificationCenter::FILE_NAME,
         [] {
             Engine::NotificationCenter::Get().Send({.title = "Back"});
             Engine::Application::Current().Step();
         }},
        {Engine::Preferences::FILE_NAME,
         [] {
             Engine::Preferences::Get().SetInt("a", 1);
             Engine::Preferences::Get().Save();
         }},
        {AnalyticsJournal::FILE_NAME, [] { Journal("line"); }},
    };
    for (const auto& [name, use] : users) {
        for (const auto& [what, plant] : PLANTED) {
            // Restart, clear, plant, use: were the restart later, anything the ending application
            // writes could take the place of what was planted.
            RestartApplication();
            const fs::path path = DataFolder() / name;
            // This removes a link itself, not what it points to, and does nothing if the name is
            // free.
            fs::remove(path);
            fs::remove(path.string() + ".rejected");
            plant(path, Outside());
            use();
            // ElementsAre with one matcher asks for exactly one error a round, so a second
            // complaint about the same file fails too.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path.string() + " cannot be used, and is kept aside as")))
                << name << ", " << what;
            // symlink_status does not follow links. With status, a link left in place and leading
            // to "kept" would pass for a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << name << ", " << what;
            EXPECT_FALSE(fs::exists(fs::symlink_status(Outside() / "made"))) << name << ", " << what;
            EXPECT_EQ(Engine::Files::Read(Outside() / "kept"), "not the game's") << name << ", " << what;
        }
    }
}

TEST_F(DataFolderFilesTest, ASettingsFileLargerThanItsKindCanBeIsKeptAside) {
    for (const auto& [name, limit] :
         {std::pair(Engine::NotificationCenter::FILE_NAME, Engine::NotificationCenter::MAX_FILE_BYTES),
          std::pair(Engine::Preferences::FILE_NAME, Engine::Preferences::MAX_FILE_BYTES)}) {
        RestartApplication();
        Engine::Files::WriteAtomically(DataFolder() / name, "");
        // Growing the empty file fills it with zero bytes up to one byte past the limit, the
        // smallest size that must be refused.
        fs::resize_file(DataFolder() / name, limit + 1);
        // Both are fetched in either round: one owns the oversized file, and the other must add no
        // error of its own.
        Engine::NotificationCenter::Get();
        Engine::Preferences::Get();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr("kept aside"), HasSubstr("more than"))));
    }
}

// A folder in the rotated file's way once kept the journal from ever being rotated.
TEST_F(DataFolderFilesTest, TheJournalKeepsItsNewestLinesWithinTwiceItsLimit) {
    // The folder inside makes this one non-empty, so neither a plain remove nor a rename of a file
    // onto it can clear the way.
    fs::create_directories(DataFolder() / AnalyticsJournal::ROTATED_FILE_NAME / "held");
    const std::string filler(999, 'x');
    // Enough to overflow both files together. Were the limit 999,000 bytes, this would be 3 * 1000
    // lines of at least 6 + 999 characters, over 3,015,000 bytes, where the two files may hold
    // 1,998,000.
    const int lines = 3 * static_cast<int>(AnalyticsJournal::MAX_BYTES / filler.size());
    for (int i = 0; i < lines; ++i) Journal(fmt::format("{:06}{}", i, filler));
    for (const std::string_view name : {AnalyticsJournal::FILE_NAME, AnalyticsJournal::ROTATED_FILE_NAME}) {
        EXPECT_LE(fs::file_size(DataFolder() / name), AnalyticsJournal::MAX_BYTES) << name;
    }
    // The line appended last must be in the current file, not in the rotated one.
    EXPECT_THAT(Lines(AnalyticsJournal::FILE_NAME).back(), HasSubstr(fmt::format("{:06}", lines - 1)));
    const std::vector<std::string> rotated = Lines(AnalyticsJournal::ROTATED_FILE_NAME);
    // The quote ties the zeros to the start of a JSON string, so that zeros elsewhere in a line do
    // not count as the first name.
    EXPECT_THAT(rotated.front(), testing::Not(HasSubstr("\"000000")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("analytics.jsonl.1 cannot be used, and is kept aside as")));
}

// Appending through another name of a file elsewhere would write there.
TEST_F(DataFolderFilesTest, AJournalThatIsAHardLinkToAFileElsewhereIsKeptAsideAndNotWrittenThrough) {
    const fs::path path = DataFolder() / AnalyticsJournal::FILE_NAME;
    // A hard link is a regular file by its type, so only the link count, 2 here, gives it away.
    fs::create_hard_link(Outside() / "kept", path);
    Journal("line");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path.string() + " cannot be used, and is kept aside as"),
                                                HasSubstr("2 links"))));
    EXPECT_EQ(Engine::Files::Read(Outside() / "kept"), "not the game's");
    // One link means that the path now names a file of its own, no longer the one outside.
    EXPECT_EQ(fs::hard_link_count(path), 1U);
    EXPECT_THAT(Lines(AnalyticsJournal::FILE_NAME), ElementsAre(HasSubstr("line")));
}

// An older game's journal grew without end: either file may be found far larger than the two may hold together.
TEST_F(DataFolderFilesTest, AJournalFileLeftLargerThanItsBoundIsCutToItsNewestWholeLines) {
    const std::string filler(99, 'x');
    std::string older;
    // A line takes 7 digits, the filler and a newline: 107 bytes. Were the limit 1,000,000, there
    // would be 3,000,000 / 107 = 28,037 lines, or 2,999,959 bytes, more than both files may hold.
    const int count = static_cast<int>(3 * AnalyticsJournal::MAX_BYTES / (filler.size() + 8));
    for (int i = 0; i < count; ++i) older += fmt::format("{:07}{}\n", i, filler);
    for (const std::string_view name : {AnalyticsJournal::FILE_NAME, AnalyticsJournal::ROTATED_FILE_NAME}) {
        RestartApplication();
        for (const std::string_view file : {AnalyticsJournal::FILE_NAME, AnalyticsJournal::ROTATED_FILE_NAME}) {
            // Both names are cleared, so that only the file of this round is found too large.
            fs::remove(DataFolder() / file);
        }
        Engine::Files::WriteAtomically(DataFolder() / name, older);
        Journal("new");

        std::uintmax_t held = 0;
        for (const std::string_view file : {AnalyticsJournal::FILE_NAME, AnalyticsJournal::ROTATED_FILE_NAME}) {
            std::error_code none;
            // Either file may be absent. The size returned with an error is the largest uintmax_t,
            // so it must be replaced by 0 before it is compared or added.
            const std::uintmax_t size = fs::file_size(DataFolder() / file, none);
            EXPECT_LE(none ? 0 : size, AnalyticsJournal::MAX_BYTES) << name << ": " << file;
            held += none ? 0 : size;
        }
        // The upper bound alone would also pass if the cut threw everything away.
        EXPECT_GE(held, AnalyticsJournal::MAX_BYTES / 2) << name << ": the newest lines are kept";
        // Oldest first, the older lines that are kept are whole, and end with the newest of them.
        std::vector<std::string> kept = Lines(AnalyticsJournal::ROTATED_FILE_NAME);
        std::ranges::copy(Lines(AnalyticsJournal::FILE_NAME), std::back_inserter(kept));
        // An ASSERT, because back() is read again after one element is popped, which needs two.
        ASSERT_GE(kept.size(), 2U) << name;
        EXPECT_THAT(kept.back(), HasSubstr("\"new\"")) << name;
        kept.pop_back();
        EXPECT_EQ(kept.back(), fmt::format("{:07}{}", count - 1, filler)) << name;
        // Without its newline a whole line has 99 + 7 = 106 characters; one cut in the middle
        // would be shorter.
        EXPECT_THAT(kept, testing::Each(testing::SizeIs(filler.size() + 7))) << name;
        EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("is cut to its newest"))) << name;
    }
}

TEST_F(DataFolderFilesTest, WhileTheSavesLackRoomTheJournalGivesItBackAndWritesNothing) {
    Journal("first");
    AnalyticsJournal::Get().GiveWayToSaves(true);
    EXPECT_FALSE(fs::exists(DataFolder() / AnalyticsJournal::FILE_NAME));
    Journal("while the saves fail");
    // Asked a second time, with the file already gone, it must still leave none.
    AnalyticsJournal::Get().GiveWayToSaves(true);
    EXPECT_FALSE(fs::exists(DataFolder() / AnalyticsJournal::FILE_NAME));

    AnalyticsJournal::Get().GiveWayToSaves(false);
    Journal("once they work");
    // Exactly one line: what was given up and what came in the meantime are not written later.
    EXPECT_THAT(Lines(AnalyticsJournal::FILE_NAME), ElementsAre(HasSubstr("once they work")));
}

// A disk of a megabyte needs the right to mount one; elsewhere there is nothing to learn here.
TEST_F(DataFolderFilesTest, OnADiskWithLittleRoomLeftTheJournalWritesNothing) {
    // The new disk covers the data folder until it is unmounted at the end. The check below is an
    // EXPECT, so that a failure still reaches the unmount.
    if (::mount("tmpfs", DataFolder().c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "cannot mount here";
    Journal("line");
    EXPECT_FALSE(fs::exists(DataFolder() / AnalyticsJournal::FILE_NAME));
    ::umount(DataFolder().c_str());
}

TEST_F(DataFolderFilesTest, NoFileIsWrittenInAFolderPutInTheLockedOnesPlace) {
    Engine::Application& application = Engine::Application::Current();
    // The folder is remembered by its identity, not its path: after the rename below the path is
    // the same, but it leads to another folder.
    application.KeepDataFolder(*Engine::Files::IdentityOf(DataFolder()));
    Journal("before");
    fs::rename(DataFolder(), DataFolder().string() + ".old");
    fs::create_directories(DataFolder());

    Journal("after");
    Engine::Preferences::Get().SetInt("a", 1);
    // Saving preferences throws to its caller, while the journal and the notifications only
    // report.
    EXPECT_THROW(Engine::Preferences::Get().Save(), Engine::DataFolderReplacedError);
    Engine::NotificationCenter::Get().Send({.title = "Later"});
    application.Step();
    EXPECT_TRUE(fs::is_empty(DataFolder()));
    // One error and one warning in all; the test does not say which writer gives which.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has been replaced by another folder")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("has been replaced by another folder")));
}

}  // namespace
