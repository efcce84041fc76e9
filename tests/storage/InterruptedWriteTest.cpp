#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "storage/StorageFixture.h"

namespace {

enum class Fault { DiskFull, Killed };

thread_local int callsBeforeFault = -1;  ///< Negative while no fault is planned.
thread_local Fault fault = Fault::DiskFull;
thread_local std::string lastRenamed;    ///< What the last rename moved.
thread_local bool linksRefused = false;  ///< As on a file system that has no hard links.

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
    return Fails() ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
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
    const auto change = [this](const std::string& text) {
        for (const char* name : {"purse", "bought", "secret"}) Load(name, name == std::string("secret")).Write(text);
        _storage->SetValue("key", text);
    };
    const auto read = [this] {
        Open();
        return std::vector{Load("purse").text, Load("bought").text, Load("secret", true).text,
                           _storage->GetValue("key", "")};
    };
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
