/*
 * Puts unsuitable things where the storage expects its files and folders, or swaps a folder while
 * a game is running, and checks what is loaded, reported and written. The common path is to
 * prepare the disk, open the storage, load record "a", force a save and read the result back.
 * Problems found while loading are collected as errors, and failures to save as reports. Storage
 * is closed before the disk is rearranged, except where the change under a running game is the
 * point.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "storage/DataFolderLock.h"
#include "storage/SaveModel.h"
#include "storage/StorageFixture.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DataFolderFilesTest : public StorageFixture {
protected:
    /// A folder beside the data folder, which the game must never write in.
    fs::path Outside() const { return fs::path(DataFolder()).parent_path() / "outside"; }
};

// One case: its name for messages, the function that puts the obstacle at the path, and a part of
// the error text that must result.
struct Planted {
    const char* what;
    std::function<void(const fs::path& path, const fs::path& outside)> plant;
    const char* says;
};

// Each must be refused at once: a read that waits on a pipe never returns, and the start waits for every read.
TEST_F(DataFolderFilesTest, WhatIsNotARecordAtARecordsPathIsKeptAsideAndTheGamePlaysOn) {
    const Planted cases[] = {
        {"a named pipe", [](const fs::path& path, const fs::path&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "is a named pipe"},
        {"a link that leads nowhere",
         [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside / "made", path); },
         "is a link"},
        {"a link to a file elsewhere",
         [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside / "kept", path); },
         "is a link"},
        {"too large a file",
         [](const fs::path& path, const fs::path&) {
             // Only the length is set, to 300 << 20 = 314,572,800 bytes, so no such amount of data
             // has to be written.
             Files::WriteAtomically(path, "");
             fs::resize_file(path, 300 << 20);
         },
         "more than the"},
    };
    fs::create_directories(Outside());
    Files::WriteAtomically(Outside() / "kept", "not the game's");
    // The same obstacles are tried on the record itself and on the database file. In either case
    // "a" must load with its default text.
    for (const std::string& name : {std::string("a"), std::string(StorageSystem::DATABASE_FILE_NAME)}) {
        for (const auto& [what, plant, says] : cases) {
            // The previous storage has to let go of the folder before it is emptied for the next
            // case.
            _storage.reset();
            fs::remove_all(PathOf(""));
            fs::create_directories(PathOf(""));
            plant(PathOf(name), Outside());
            Open();
            EXPECT_EQ(Load("a").text, "fresh") << name << ", " << what;
            Await(_storage->WaitForLoading());
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(PathOf(name) + " cannot be read, and is kept aside"),
                                                        HasSubstr(says))))
                << name << ", " << what;
            // The status of the link itself is asked for, as a plain exists() follows links and
            // would call a dangling one absent.
            EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf(name + ".rejected")))) << name << ", " << what;

            _storage->ForceSave();
            EXPECT_EQ(SavedText("a"), "fresh") << name << ", " << what;
            // Had the save been written through a planted link, it would have created "made" or
            // overwritten "kept" outside the data folder.
            EXPECT_FALSE(fs::exists(fs::symlink_status(Outside() / "made"))) << name << ", " << what;
            EXPECT_EQ(Files::Read(Outside() / "kept"), "not the game's") << name << ", " << what;
        }
    }
}

// Each kept aside in turn, beside what was kept before: a link that leads nowhere does not free its name.
TEST_F(DataFolderFilesTest, WhatStandsAtTheSaveFolderAndIsNoFolderIsKeptAsideAndTheSessionSaves) {
    const Planted cases[] = {
        {"a link that leads nowhere",
         [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside / "made", path); },
         "is a link that leads to no folder"},
        {"a file", [](const fs::path& path, const fs::path&) { Files::WriteAtomically(path, "a player's"); },
         "is a file"},
        {"a named pipe", [](const fs::path& path, const fs::path&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "is a named pipe"},
        {"a link to a file elsewhere",
         [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside / "kept", path); },
         "is a link that leads to no folder"},
    };
    fs::create_directories(Outside());
    Files::WriteAtomically(Outside() / "kept", "not the game's");
    // The path for an empty name ends in a separator, so its parent is the save folder itself,
    // without the separator. That form is needed to put a file or link in its place.
    const fs::path folder = fs::path(PathOf("")).parent_path();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [what, plant, says] = cases[i];
        _storage.reset();
        // Removes only what the last round left at the save folder's path. The things kept aside
        // stay in the data folder and pile up over the rounds.
        fs::remove_all(folder);
        fs::create_directories(DataFolder());
        plant(folder, Outside());
        Open();
        EXPECT_EQ(Load("a").text, "fresh") << what;
        Await(_storage->WaitForLoading());
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(folder.string() + " cannot be used, and is kept aside as " +
                                                folder.string() + ".rejected"),
                                      HasSubstr(says))))
            << what;

        _storage->ForceSave();
        EXPECT_THAT(_reports, testing::IsEmpty()) << what;
        EXPECT_EQ(SavedText("a"), "fresh") << what;
        const std::vector<fs::path> kept(fs::directory_iterator(DataFolder()), {});
        // After round i there must be i + 1 names that start with the folder's name and
        // ".rejected", so nothing kept earlier was overwritten. The prefix is compared because
        // later ones need names of their own.
        EXPECT_EQ(std::ranges::count_if(kept,
                                        [&](const fs::path& path) {
                                            return path.filename().string().starts_with(folder.filename().string() +
                                                                                        ".rejected");
                                        }),
                  i + 1)
            << what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Outside() / "made"))) << what;
        EXPECT_EQ(Files::Read(Outside() / "kept"), "not the game's") << what;
    }
}

// Players move their saves to another disk that way.
TEST_F(DataFolderFilesTest, ASaveFolderThatIsALinkToAFolderIsFollowed) {
    Open();
    Load("a").Write("moved");
    _storage->ForceSave();
    // Closed before the move, so that the next start finds the link already in place.
    _storage.reset();
    const fs::path folder = fs::path(PathOf("")).parent_path();
    fs::rename(folder, Outside());
    fs::create_directory_symlink(Outside(), folder);

    Open();
    EXPECT_EQ(Load("a").text, "moved");
    Load("a").Write("moved, and later");
    _storage->ForceSave();
    EXPECT_THAT(_reports, testing::IsEmpty());
    // The save went through the link and did not put a real folder where it was.
    EXPECT_TRUE(fs::is_symlink(folder));
    EXPECT_EQ(SavedText("a"), "moved, and later");
}

// As for the data folder: a save folder put back where another was taken away may be another game's, or a copy.
TEST_F(DataFolderFilesTest, AGameWhoseSaveFolderIsReplacedStopsSavingThereAndSaysSo) {
    // Runs one whole case: start on storage "0", let takeUp change the storage or not, save, swap
    // the folder for an empty one, and later put it back. The name is reset first because an
    // earlier case may have left another one.
    const auto replaced = [this](const std::string& name, const std::function<void()>& takeUp) {
        _config.name = "0";
        _storage.reset();
        fs::remove_all(DataFolder());
        Open();
        takeUp();
        Load("a").Write("first game");
        _storage->ForceSave();
        ASSERT_EQ(SavedText("a"), "first game") << name;
        // Worked out after takeUp, since the change of storage decides which folder is in use.
        const fs::path folder = fs::path(PathOf("")).parent_path();
        const fs::path moved = folder.string() + ".old";
        fs::rename(folder, moved);
        // The path is the same but the folder is not, so a check that the path exists would not
        // notice the swap.
        fs::create_directories(folder);

        Load("a").Write("first game, later");
        _storage->ForceSave();
        // One message is expected, without the lines of a call stack, as this is a condition of
        // the player's disk and not a programming error.
        EXPECT_THAT(_reports, ElementsAre(AllOf(HasSubstr(folder.string() + " has been moved or replaced"),
                                                testing::Not(HasSubstr("\n  at ")))))
            << name;
        EXPECT_TRUE(_storage->IsSaveFailing()) << name;
        EXPECT_TRUE(fs::is_empty(folder)) << name;

        // Put back, it is the game's own again.
        fs::remove_all(folder);
        // Renamed and not copied, so the folder that returns is the very one the game was using.
        fs::rename(moved, folder);
        _reports.clear();
        _storage->ForceSave();
        EXPECT_THAT(_reports, testing::IsEmpty()) << name;
        EXPECT_FALSE(_storage->IsSaveFailing()) << name;
        // This text was written while saving failed. It was kept in memory, and the next save
        // stores it without another Write.
        EXPECT_EQ(SavedText("a"), "first game, later") << name;
    };
    replaced("the one it started with", [] {});
    // A change of storage takes up the new folder, and leaves the old one.
    replaced("one that it changed to, which was there", [this] {
        // The record is loaded before the change, so the switch to "1" has to deal with one
        // already in use. Creating the folder beforehand is what sets this case apart from the
        // next.
        Load("a");
        fs::create_directories(DataFolder() / "1_Storage");
        _config.name = "1";
        EXPECT_TRUE(_storage->ChangePersistStorage(false));
        Reloaded("a");
    });
    replaced("one that it changed to, which it made", [this] {
        Load("a");
        _config.name = "2";
        EXPECT_FALSE(_storage->ChangePersistStorage(true));
    });
}

TEST_F(DataFolderFilesTest, AGameWhoseFolderIsReplacedStopsSavingThereAndSaysSo) {
    Open();
    Load("a").Write("first game");
    _storage->ForceSave();
    const fs::path folder = DataFolder();
    const fs::path moved = folder.string() + ".old";
    fs::rename(folder, moved);
    fs::create_directories(folder);
    {
        // Another game may take the new folder now.
        const Korvane::StorageDomain::Core::DataFolderLock second(folder);
        EXPECT_TRUE(second.IsHeld());
    }

    Load("a").Write("first game, later");
    _storage->ForceSave();
    EXPECT_THAT(_reports, ElementsAre(AllOf(HasSubstr("has been replaced by another folder since this game locked it"),
                                            testing::Not(HasSubstr("\n  at ")))));
    EXPECT_TRUE(_storage->IsSaveFailing());
    EXPECT_TRUE(fs::is_empty(folder));

    // Put back, it is the game's own again.
    fs::remove(folder);
    fs::rename(moved, folder);
    _storage->ForceSave();
    EXPECT_FALSE(_storage->IsSaveFailing());
    EXPECT_EQ(SavedText("a"), "first game, later");
}

// The disk of a few kilobytes needs the right to mount one; elsewhere there is nothing to learn here.
TEST_F(DataFolderFilesTest, ASaveThatFailsForWantOfRoomIsToldWithoutCallsAndRetried) {
    const fs::path small = fs::path(DataFolder()) / "small";
    fs::create_directories(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0) GTEST_SKIP() << "cannot mount here";
    _config.path = small.string();
    Open();
    Load("a").Write("kept");
    _storage->ForceSave();
    // Takes 12 KiB of the 16 KiB disk, leaving at most 4 KiB, so the 8 KiB text below cannot be
    // stored.
    Files::WriteAtomically(small / "filler", std::string(12 << 10, 'x'));
    // A text the size of what is left, twice over, with its last good copy kept: it cannot fit.
    Load("a").Write(std::string(8 << 10, 'y'));
    _storage->ForceSave();
    EXPECT_TRUE(_storage->IsShortOfSpace());
    // Stops the test on a mismatch, because the next line reads the first report.
    ASSERT_THAT(_reports, ElementsAre(HasSubstr("No space left on device")));
    EXPECT_THAT(_reports[0], testing::Not(HasSubstr("\n  at ")));

    fs::remove(small / "filler");
    // With the filler gone, the pending text is stored by a second save alone.
    _storage->ForceSave();
    EXPECT_FALSE(_storage->IsShortOfSpace());
    EXPECT_EQ(SavedText("a"), std::string(8 << 10, 'y'));
    // The storage must close its files first, as a file system in use cannot be unmounted.
    _storage.reset();
    ::umount(small.c_str());
}

}  // namespace
