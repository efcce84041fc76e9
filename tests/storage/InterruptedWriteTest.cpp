#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "storage/SaveJournal.h"
#include "storage/StorageFixture.h"

namespace {

enum class Fault { DiskFull, Killed };

thread_local int callsBeforeFault = -1;  ///< Negative while no fault is planned.
thread_local Fault fault = Fault::DiskFull;
thread_local std::string lastRenamed;            ///< What the last rename moved.
thread_local bool linksRefused = false;          ///< As on a file system that has no hard links.
thread_local std::string renameRefusedTo;        ///< A rename to a file of this name fails, as on a full disk.
thread_local bool isKilledAfterJournal = false;  ///< Killed at the first rename after a save's journal is in place.
thread_local bool isJournalInPlace = false;
thread_local std::uintmax_t largestJournal = 0;  ///< Of those put in place, in bytes.

bool Fails() {
    if (callsBeforeFault < 0 || callsBeforeFault-- > 0) return false;
    if (fault == Fault::Killed) std::raise(SIGKILL);
    errno = ENOSPC;
    return true;
}

}  // namespace

// This program's own versions of the system calls that a save makes. While a fault is planned, writes are short, so
// that it can fall in the middle of a file.
extern "C" ssize_t write(int file, const void* bytes, std::size_t count) {
    if (Fails()) return -1;
    return syscall(SYS_write, file, bytes, callsBeforeFault < 0 ? count : std::min<std::size_t>(count, 16));
}

extern "C" int fsync(int file) { return Fails() ? -1 : static_cast<int>(syscall(SYS_fsync, file)); }

extern "C" int rename(const char* from, const char* to) noexcept {
    lastRenamed = from;
    if (isKilledAfterJournal && isJournalInPlace) std::raise(SIGKILL);
    const std::string_view target(to);
    if (!renameRefusedTo.empty() && target.ends_with("/" + renameRefusedTo)) {
        errno = ENOSPC;
        return -1;
    }
    if (Fails() || renameat(AT_FDCWD, from, AT_FDCWD, to) != 0) return -1;
    if (target.ends_with("/save.journal")) {
        isJournalInPlace = true;
        std::error_code unknown;
        largestJournal = std::max(largestJournal, std::filesystem::file_size(target, unknown));
    }
    return 0;
}

extern "C" int link(const char* from, const char* to) noexcept {
    if (linksRefused) {
        errno = EPERM;
        return -1;
    }
    return Fails() ? -1 : linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int unlink(const char* path) noexcept { return Fails() ? -1 : unlinkat(AT_FDCWD, path, 0); }

namespace {

using testing::AnyOf;

class InterruptedWriteTest : public StorageFixture {
protected:
    void Change(const std::string& text) {
        Load("plain").Write(text);
        Load("secret", true).Write(text);
        _storage->SetValue("key", text);
    }

    std::vector<std::string> ReadInNextRun() {
        Open();
        return {Load("plain").text, Load("secret", true).text, _storage->GetValue("key", "")};
    }

    /// False if the save was over before that call.
    bool SaveWithFault(Fault kind, int call) {
        fault = kind;
        callsBeforeFault = call;
        _storage->ForceSave();
        return std::exchange(callsBeforeFault, -1) < 0;
    }

    bool SaveInAProcessThatIsKilled(int call) {
        const pid_t child = fork();
        if (child == 0) _exit(SaveWithFault(Fault::Killed, call));
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    /// The records of one change, as a purchase changes the purse and what it bought.
    void ChangeTogether(const std::string& text) {
        for (const char* name : {"purse", "bought", "secret"}) Load(name, name == std::string("secret")).Write(text);
        _storage->SetValue("key", text);
    }

    std::vector<std::string> ReadTogether() {
        Open();
        return {Load("purse").text, Load("bought").text, Load("secret", true).text, _storage->GetValue("key", "")};
    }

    /// Leaves the journal of a save of the change, as a kill leaves it before any of its records is in place.
    void LeaveJournalOf(const std::string& text) {
        ChangeTogether(text);
        isKilledAfterJournal = true;
        isJournalInPlace = false;
        const pid_t child = fork();
        if (child == 0) {
            _storage->ForceSave();
            _exit(0);
        }
        isKilledAfterJournal = false;
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(std::filesystem::exists(PathOf("save.journal")));
    }
};

TEST_F(InterruptedWriteTest, AWriterKilledOrFailingAtAnyStepLeavesEachFileWhollyOldOrWhollyNew) {
    for (const Fault kind : {Fault::DiskFull, Fault::Killed}) {
        int call = 0;
        for (bool wasHit = true; wasHit; ++call) {
            std::filesystem::remove_all(PathOf(""));
            Open();
            for (const char* text : {"older", "old, and longer"}) {
                Change(text);
                _storage->ForceSave();
            }
            Change("new");
            wasHit = kind == Fault::Killed ? SaveInAProcessThatIsKilled(call) : SaveWithFault(kind, call);

            EXPECT_EQ(std::exchange(_reports, {}).size(), wasHit && kind == Fault::DiskFull ? 1U : 0U) << call;
            EXPECT_THAT(ReadInNextRun(), testing::Each(AnyOf("new", wasHit ? "old, and longer" : "new"))) << call;
            EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "the newest is always there";
            if (!wasHit) {
                EXPECT_EQ(SavedText("plain.previous"), "old, and longer");
            }

            // Whatever then becomes of the newest records, the copies that they replaced are whole.
            for (const char* name : {"plain", "secret"}) Files::WriteAtomically(PathOf(name), "");
            Files::WriteAtomically(PathOf("DatabaseFile.bin"), "@DataType!\n");
            EXPECT_THAT(ReadInNextRun(), testing::Each(AnyOf("old, and longer", wasHit ? "older" : "old, and longer")))
                << call;
            EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
        }
        EXPECT_GT(call, 25);
    }
}

// As a purchase changes the purse and what it bought, and a merge the board and the experience owed: whatever step of
// the save is cut short, timed or forced, the next run has all of one change or none of it.
TEST_F(InterruptedWriteTest, ASaveCutShortAtAnyStepKeepsTheRecordsOfOneChangeTogether) {
    const auto change = [this](const std::string& text) { ChangeTogether(text); };
    const auto read = [this] { return ReadTogether(); };
    for (const Fault kind : {Fault::DiskFull, Fault::Killed}) {
        for (const bool isTimed : {false, true}) {
            int call = 0;
            for (bool wasHit = true; wasHit; ++call) {
                const std::string context = fmt::format("{} {} {}", kind == Fault::Killed, isTimed, call);
                std::filesystem::remove_all(PathOf(""));
                Open();
                change("old");
                _storage->ForceSave();
                change("new");
                const auto save = [&] { isTimed ? _storage->StorageUpdate(16) : _storage->ForceSave(); };
                fault = kind;
                callsBeforeFault = call;
                if (kind == Fault::Killed) {
                    const pid_t child = fork();
                    if (child == 0) {
                        save();
                        _exit(callsBeforeFault < 0);
                    }
                    int status = 0;
                    waitpid(child, &status, 0);
                    wasHit = WIFSIGNALED(status);
                    callsBeforeFault = -1;
                } else {
                    save();
                    wasHit = std::exchange(callsBeforeFault, -1) < 0;
                }
                _reports.clear();

                const std::vector<std::string> found = read();
                EXPECT_THAT(found, testing::Each(found.front())) << context;
                EXPECT_THAT(found.front(), AnyOf("new", wasHit ? "old" : "new")) << context;
                EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << context;
                EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << context;
                EXPECT_FALSE(std::filesystem::exists(PathOf("save.journal"))) << context << ": it was finished";
                if (found.front() == "new") {
                    EXPECT_EQ(SavedText("purse.previous") + SavedText("bought.previous"), "oldold") << context;
                }
            }
            EXPECT_GT(call, 20);
        }
    }
}

// A journal left by a kill, of which the start cannot put one record in place, as on a disk that is full for a moment:
// the game plays that save, and carries what is not in place in every save until all of it is there.
TEST_F(InterruptedWriteTest, ASaveThatTheStartCouldNotFinishIsPlayedAndCarriedUntilAllOfItIsInPlace) {
    struct Case {
        std::string refused;
        bool isLoaded;  ///< Whether the run that follows asks for that model.
    };
    for (const auto& [refused, isLoaded] :
         {Case{"purse", true}, Case{"purse", false}, Case{"secret", true}, Case{"DatabaseFile.bin", true}}) {
        const std::string context = fmt::format("{} {}", refused, isLoaded);
        std::filesystem::remove_all(PathOf(""));
        Open();
        Load("other");
        ChangeTogether("old");
        _storage->ForceSave();
        LeaveJournalOf("new");

        renameRefusedTo = refused;
        Open();
        Await(_storage->WaitForLoading());
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr(PathOf(refused) + " of the save that was cut "
                                                                              "short cannot be put in place")))
            << context;
        if (isLoaded) {
            const std::string played =
                refused == "DatabaseFile.bin" ? _storage->GetValue("key", "") : Load(refused, refused == "secret").text;
            EXPECT_EQ(played, "new") << context << ": the record of the journal is played";
        }
        Load("other").Write("played");
        _storage->StorageUpdate(16);
        EXPECT_THAT(std::exchange(_reports, {}), testing::SizeIs(1)) << context << ": the disk is still full";
        EXPECT_TRUE(std::filesystem::exists(PathOf("save.journal"))) << context;

        renameRefusedTo.clear();
        Load("other").Write("played on");
        _storage->StorageUpdate(16);
        EXPECT_THAT(std::exchange(_reports, {}), testing::IsEmpty()) << context;
        EXPECT_FALSE(std::filesystem::exists(PathOf("save.journal"))) << context << ": all of it is in place";

        EXPECT_THAT(ReadTogether(), testing::Each("new")) << context;
        EXPECT_EQ(Load("other").text, "played on") << context;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << context;
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << context;
    }
}

// Another storage's journal is finished before its records are read, and its save is then played and carried as the
// start's is. One left as it was would be put in place at a later start, over what was saved since.
TEST_F(InterruptedWriteTest, AJournalInTheStorageThatIsChangedToIsFinishedAndCarried) {
    _config.name = "1";
    Open();
    ChangeTogether("old");
    _storage->ForceSave();
    LeaveJournalOf("new");

    _config.name = "0";
    Open();
    Load("bought");
    renameRefusedTo = "purse";
    _config.name = "1";
    EXPECT_TRUE(_storage->ChangePersistStorage(false));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be put in place")));
    EXPECT_EQ(Reloaded("bought").text, "new");
    renameRefusedTo.clear();

    Reloaded("bought").Write("later");
    _storage->ForceSave();
    EXPECT_THAT(_reports, testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(PathOf("save.journal")));
    EXPECT_THAT(ReadTogether(), testing::ElementsAre("new", "later", "new", "new"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A change of storage that writes every model into a new folder writes them as one save, wherever it is cut short.
TEST_F(InterruptedWriteTest, EveryModelWrittenToANewStorageIsOneSave) {
    int call = 0;
    for (bool wasHit = true; wasHit; ++call) {
        _config.name = "0";
        std::filesystem::remove_all(DataFolder() / "0_Storage");
        std::filesystem::remove_all(DataFolder() / "2_Storage");
        Open();
        ChangeTogether("new");
        _storage->ForceSave();

        _config.name = "2";
        const pid_t child = fork();
        if (child == 0) {
            fault = Fault::Killed;
            callsBeforeFault = call;
            _storage->ChangePersistStorage(true);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        wasHit = WIFSIGNALED(status);

        const std::vector<std::string> found = ReadTogether();
        EXPECT_THAT(found, testing::AnyOf(testing::Each("new"), testing::ElementsAre("fresh", "fresh", "fresh", "")))
            << call;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << call;
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << call;
    }
    EXPECT_GT(call, 10);
}

// The start reads a journal up to a bound; a save never writes one larger, and a record that would make it so fails as
// any record that cannot be written does, and is written at a later save.
TEST_F(InterruptedWriteTest, NoJournalIsWrittenLargerThanTheStartReads) {
    namespace SaveJournal = Korvane::StorageDomain::Core::SaveJournal;
    for (const std::size_t size : {0, 1, 2, 3, 100}) {
        const std::vector<SaveJournal::Entry> entries{{"a", std::string(size, 'x')}, {"b", "y"}};
        EXPECT_EQ(SaveJournal::SizeOf(entries), SaveJournal::Write(entries).size()) << size;
    }
    Open();
    const std::size_t room = SaveJournal::MAX_BYTES - SaveJournal::SizeOf({{"abcd", ""}});
    Files::WriteAtomically(PathOf("largest"), SaveJournal::Write({{"abcd", std::string(room / 4 * 3, 'x')}}));
    EXPECT_NO_THROW(SaveJournal::Read(Files::ReadRegular(PathOf("largest"), SaveJournal::MAX_BYTES)));
    EXPECT_THROW(SaveJournal::Write({{"abcd", std::string(room / 4 * 3 + 1, 'x')}}), std::length_error);

    // Each fits in a record, but not both in the journal.
    const std::string large(7 << 20, 'a');
    Load("a").Write(large);
    Load("b").Write(large);
    largestJournal = 0;
    _storage->ForceSave();
    EXPECT_LE(largestJournal, SaveJournal::MAX_BYTES);
    EXPECT_THAT(std::exchange(_reports, {}),
                testing::ElementsAre(testing::HasSubstr("b does not fit in the save journal")));
    EXPECT_TRUE(_storage->IsSaveFailing());
    EXPECT_EQ(SavedText("a"), large);
    _storage->ForceSave();
    EXPECT_THAT(_reports, testing::IsEmpty());
    EXPECT_FALSE(_storage->IsSaveFailing());
    Open();
    EXPECT_EQ(Load("b").text, large);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(InterruptedWriteTest, ANameThatIsTakenIsNeverUsedForATemporaryFile) {
    Open();
    Load("plain").Write("first");
    _storage->ForceSave();
    const std::string used = lastRenamed;
    const std::string stem = used.substr(0, used.rfind('.') + 1);
    const int number = std::stoi(used.substr(stem.size()));

    const std::string victim = DataFolder() / "victim";
    Files::WriteAtomically(victim, "untouched");
    for (int next = number + 1; next < number + 20; ++next) {
        std::filesystem::create_symlink(victim, stem + std::to_string(next));
    }
    Load("plain").Write("second");
    _storage->ForceSave();
    EXPECT_EQ(Files::Read(victim), "untouched");
    EXPECT_EQ(SavedText("plain"), "second");
    EXPECT_EQ(SavedText("plain.previous"), "first");
}

TEST_F(InterruptedWriteTest, AFileSystemWithoutLinksStillSavesAndKeepsTheLastGoodCopy) {
    Open();
    linksRefused = true;
    for (const char* text : {"first", "second"}) {
        Change(text);
        _storage->ForceSave();
    }
    linksRefused = false;
    EXPECT_THAT(std::exchange(_reports, {}), testing::IsEmpty());
    EXPECT_EQ(SavedText("plain"), "second");
    EXPECT_EQ(SavedText("plain.previous"), "first");
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(""))) {
        EXPECT_FALSE(Files::IsTemporary(entry.path())) << entry.path();
    }
}

TEST_F(InterruptedWriteTest, ARejectedFileThatCouldNotBeMovedIsNotWrittenOver) {
    Open();
    _files.SaveStringData("{}", PathOf("a"), "another key");
    const std::string record = Files::Read(PathOf("a"));

    fault = Fault::DiskFull;
    callsBeforeFault = 0;
    Load("a");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("cannot be moved aside: it is left where it is")));
    SaveWithFault(Fault::DiskFull, 0);
    EXPECT_EQ(Files::Read(PathOf("a")), record);

    _storage->ForceSave();
    EXPECT_EQ(Files::Read(PathOf("a.rejected")), record);
    EXPECT_EQ(SavedText("a"), "fresh");
}

}  // namespace
