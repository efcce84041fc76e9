#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "storage/DataFolderLock.h"
#include "storage/StorageFixture.h"

namespace {

using Korvane::StorageDomain::Core::DataFolderLock;
using Korvane::StorageDomain::Core::FolderInUseError;

class DataFolderLockTest : public StorageFixture {
protected:
    /// How another process fares on the folder: 0 if it may play, 1 if it is refused. It starts no thread, as it has
    /// none of its parent's.
    int TryInAnotherProcess() {
        const pid_t child = fork();
        if (child == 0) {
            try {
                const DataFolderLock lock(_config.path);
                _exit(0);
            } catch (const FolderInUseError&) {
                _exit(1);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WEXITSTATUS(status);
    }

    /// A process that holds the folder until it is killed.
    pid_t HoldInAnotherProcess() {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            const DataFolderLock lock(_config.path);
            static_cast<void>(write(ready[1], "!", 1));
            for (;;) pause();
        }
        char signal = 0;
        EXPECT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        close(ready[1]);
        return child;
    }
};

TEST_F(DataFolderLockTest, ASecondGameOnTheFolderIsRefusedAndOneOnAnotherIsNot) {
    {
        const DataFolderLock lock(_config.path);
        EXPECT_NO_THROW(DataFolderLock again(_config.path)) << "this process may take it again";
        Open();
        Open();
        EXPECT_EQ(TryInAnotherProcess(), 1);
        _storage.reset();
    }
    EXPECT_EQ(TryInAnotherProcess(), 0);

    _config.path = DataFolder() / "another";
    Open();
    EXPECT_EQ(TryInAnotherProcess(), 1);
    _config.path = DataFolder() / "a third";
    EXPECT_EQ(TryInAnotherProcess(), 0) << "each folder has its own lock";
}

// The lock is the folder's own: nothing done to the file in it lets a second game in.
TEST_F(DataFolderLockTest, ASecondGameIsRefusedWhateverBecomesOfTheLockFile) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(_config.path) / DataFolderLock::FILE_NAME;
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"removed", [&] { fs::remove(file); }},
        {"a folder",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         }},
        {"a dangling link",
         [&] {
             fs::remove(file);
             fs::create_symlink("nowhere", file);
         }},
        {"a named pipe",
         [&] {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         }},
    };
    for (const auto& [trouble, make] : troubles) {
        const pid_t holder = HoldInAnotherProcess();
        make();
        EXPECT_EQ(TryInAnotherProcess(), 1) << trouble;
        EXPECT_THROW(Open(), FolderInUseError) << trouble;
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);

        // Made before any game starts, it keeps none out either.
        make();
        {
            const DataFolderLock lock(_config.path);
            EXPECT_EQ(TryInAnotherProcess(), 1) << trouble;
        }
        EXPECT_EQ(TryInAnotherProcess(), 0) << trouble;
        // What is not a lock file is kept aside, and one takes its place.
        if (std::string_view(trouble) != "removed") {
            EXPECT_THAT(TakeErrors(),
                        testing::ElementsAre(testing::HasSubstr("Instance.lock cannot be used, and is kept "
                                                                "aside as")))
                << trouble;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << trouble;
        }
        fs::remove(file);
    }
}

TEST_F(DataFolderLockTest, AKilledGameLeavesTheFolderFree) {
    const pid_t holder = HoldInAnotherProcess();
    EXPECT_THROW(Open(), FolderInUseError);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(Open());
}

}  // namespace
