/*
 * Kills the real game, runs it twice over one folder and starves it of disk, then checks that its
 * saves come through. SaveARound raises a counter kept in two different files and touches further
 * models, and Rounds reads both counters back, so a lost save shows as a number that fell behind.
 * Games that must die or hold the folder run in forked children, which report through a pipe when
 * they are ready. The process forks only while no game of its own is running, so the tests call
 * RestartApplication before the next child.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Files.h"
#include "gameplay/missions/MissionDataModel.h"
#include "gameplay/progression/models/CurrencyDataModel.h"
#include "gameplay/progression/models/ProgressDataModel.h"
#include "gameplay/progression/models/SettingDataModel.h"
#include "gameplay/progression/models/SwarmDataModel.h"
#include "gameplay/progression/models/SwarmUpgradeDataModel.h"
#include "gameplay/progression/models/UpgradeDataModel.h"
#include "storage/DataFolderLock.h"
#include "storage/IStorage.h"
#include "storage/IStorageOperation.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using namespace Korvane::StorageDomain::Abstraction;
using namespace Services::Data;
using testing::Contains;
using testing::HasSubstr;

/// Binds even the superuser by the permissions of files: this thread, and those that it starts.
void ObeyPermissions(bool obeys) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    // Version 3 of the interface covers 64 capabilities in two of these, so a single one would be
    // overrun.
    __user_cap_data_struct rights[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    // Only the effective set loses the right. The permitted set keeps it, so that a later call
    // with false can take it back.
    rights[0].effective = rights[0].permitted & ~(obeys ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0);
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

struct SaveSafetyTest : GameTest {
    template <class T>
    T& Model(std::string_view name) {
        Ref<T> model;
        // The model is dereferenced as soon as this call returns, so the receiver must have run by
        // then.
        Service<IStorage>().LoadingModelAsync<T>(name, false, {&Owner(), [&](T& loaded) { model = loaded; }});
        return *model;
    }

    /// How many rounds the saves have seen, by the file that is written first and by a later one.
    std::pair<int, int> Rounds() {
        return {Service<IStorage>().GetValue("rounds", 0),
                Model<UpgradeDataModel>(UpgradeDataModel::FILE_NAME).GetItemUpgradeLevel("rounds")};
    }

    void SaveARound() {
        const int round = Rounds().first + 1;
        Service<IStorage>().SetValue("rounds", round);
        Model<UpgradeDataModel>(UpgradeDataModel::FILE_NAME).OnItemUpgraded("rounds");
        // The shift stays from 0 to 29, so the int cannot overflow: round 29 gives 1 << 29, and
        // round 30 gives 1 again.
        Model<CurrencyDataModel>(CurrencyDataModel::FILE_NAME).SetCurrency(ECurrencyType::Meat, 1 << round % 30);
        Model<ProgressDataModel>(ProgressDataModel::FILE_NAME).SetTotalProgress(round % 12);
        Model<SettingDataModel>(SettingDataModel::MODEL_NAME).SetVibrateIsOn(round % 2 == 0);
        Model<Merge::SwarmDataModel>(Merge::SwarmDataModel::MODEL_NAME).SaveLastEggCost(static_cast<float>(round));
        Model<Swarm::SwarmUpgradeDataModel>(Swarm::SwarmUpgradeDataModel::MODEL_NAME).SetAsChanged();
        Model<Mission::MissionDataModel>(Mission::MissionDataModel::MODEL_NAME).SetAsChanged();
        Service<IStorageOperation>().ForceSave();
    }

    /// The bytes of every file among the saves, by its name.
    std::map<std::string, std::string> Saves() const {
        std::map<std::string, std::string> saves;
        for (const auto& file : fs::directory_iterator(folder))
            saves[file.path().filename()] = Engine::Files::Read(file);
        return saves;
    }

    /// Runs the game in a child process, which saves without a pause once it has started.
    void KillAGame(bool isStarted, std::chrono::microseconds delay) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::Guard([&] {
                LaunchToLevel();
                SaveARound();
                // Closing the child's write end is the signal, as the parent's read then meets the
                // end of the pipe. One whole round has been saved by now.
                close(ready[1]);
                while (true) SaveARound();
            });
            // Reached only if the game fails. It leaves without running the exit handlers copied
            // from the parent, whose check for SIGKILL then fails.
            _exit(1);
        }
        // The parent's own write end has to go first, or its read would wait for ever.
        close(ready[1]);
        if (char none = 0; isStarted) std::ignore = read(ready[0], &none, 1);
        close(ready[0]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child, so that it is gone before the caller starts a game on the same folder.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    const fs::path folder = DataFolder() / "0_Storage";
};

/// A hundred kills at random moments, in ten runs that may go side by side. The first kill of each run may come before
/// the game has saved anything.
struct KilledGameTest : SaveSafetyTest, testing::WithParamInterface<int> {
    static constexpr int KILLS = 10;
};

// With --gtest_repeat and --gtest_shuffle, each run has other moments.
TEST_P(KilledGameTest, StartsAgainWithEveryRecordValid) {
    // The ten runs under one seed get ten different sequences: seed 3 gives 300 to 309, and seed 4
    // starts at 400.
    Engine::RandomSequence moments(testing::UnitTest::GetInstance()->random_seed() * 100ULL + GetParam());
    std::pair before(0, 0);
    for (int kill = 0; kill < KILLS; ++kill) {
        const bool isStarted = kill > 0;
        KillAGame(isStarted, std::chrono::microseconds(moments.Range(0, isStarted ? 20'000 : 200'000)));

        LaunchToLevel();
        const std::pair after = Rounds();
        // A child that had started finished at least one round before its kill, so 5 before means
        // at least 6 after.
        EXPECT_GE(after.first, before.first + isStarted);
        EXPECT_GE(after.second, before.second + isStarted);
        for (const auto& [name, bytes] : Saves()) {
            EXPECT_THAT(name, testing::Not(HasSubstr(".rejected")));
            EXPECT_TRUE(!bytes.empty() || name.ends_with(".tmp") || !isStarted) << name;
        }
        before = after;
        RestartApplication();  // Its threads end, so that the process can fork.
    }
}
INSTANTIATE_TEST_SUITE_P(AHundredMoments, KilledGameTest, testing::Range(0, 10));

// Whatever is done to its lock file, a second game touches nothing: no save, no log of events, no file of the first
// game's that is being written.
TEST_F(SaveSafetyTest, ASecondGameIsRefusedAndLeavesTheFolderAsItWas) {
    const fs::path lockFile = DataFolder() / Korvane::StorageDomain::Core::DataFolderLock::FILE_NAME;
    const auto everything = [this] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
            found[entry.path()] = entry.is_regular_file() ? Engine::Files::Read(entry) : "a folder";
        }
        return found;
    };
    for (const char* trouble : {"none", "removed", "a folder"}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t first = fork();
        ASSERT_GE(first, 0);
        if (first == 0) {
            Log::Guard([&] {
                LaunchToLevel();
                close(ready[1]);
                for (;;) pause();
            });
            _exit(1);
        }
        close(ready[1]);
        char none = 0;
        std::ignore = read(ready[0], &none, 1);
        close(ready[0]);

        if (trouble != std::string("none")) fs::remove(lockFile);
        if (trouble == std::string("a folder")) fs::create_directory(lockFile);
        // Carries the process ID of the first game, which is still alive, so it looks like a write
        // that this game has not finished.
        Engine::Files::WriteAtomically(folder / fmt::format("MiDm.bin.tmp.{}.1", first), "in flight");
        // Taken after the trouble has been made, so that a difference can only come from the
        // refused launch.
        const auto before = everything();
        EXPECT_THROW(LaunchToLevel(), Korvane::StorageDomain::Core::FolderInUseError) << trouble;
        EXPECT_EQ(everything(), before) << trouble;

        kill(first, SIGKILL);
        waitpid(first, nullptr, 0);
        RestartApplication();
    }
}

TEST_F(SaveSafetyTest, AGameThatCannotWriteSaysSoPlaysOnAndDamagesNoSave) {
    const auto fillDisk = [](bool isFull) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit moves, so it can be raised to the hard one again without special
        // rights.
        limit.rlim_cur = isFull ? 20 : limit.rlim_max;
        // Ignored before the limit falls, as the signal's default action would end the process.
        // The write then fails with "File too large" instead.
        std::signal(SIGXFSZ, isFull ? SIG_IGN : SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto lockFolders = [this](bool isLocked) {
        const auto change = isLocked ? fs::perm_options::remove : fs::perm_options::add;
        for (const fs::path& path : {DataFolder(), folder}) fs::permissions(path, fs::perms::owner_write, change);
        ObeyPermissions(isLocked);
    };
    const std::pair<std::function<void(bool)>, const char*> troubles[] = {{fillDisk, "File too large"},
                                                                          {lockFolders, "Permission denied"}};
    for (const auto& [setTrouble, reason] : troubles) {
        LaunchToLevel();
        SaveARound();
        const int rounds = Rounds().first;
        RestartApplication();
        const auto saves = Saves();

        setTrouble(true);
        Log::Guard([&] {
            LaunchToLevel();
            SaveARound();
            StepSeconds(1);
        });
        setTrouble(false);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Contains(testing::AllOf(HasSubstr("Progress was not saved"), HasSubstr(reason))));
        EXPECT_THAT(errors, testing::Each(HasSubstr(reason)));
        EXPECT_EQ(Saves(), saves);

        // Quitting writes the round that failed under the trouble. From an empty folder, the first
        // trouble takes the counters from 1 to 2, the second from 3 to 4.
        RestartApplication();
        LaunchToLevel();
        EXPECT_EQ(Rounds(), std::pair(rounds + 1, rounds + 1)) << "quitting saves what is overdue";
        RestartApplication();
    }
}

}  // namespace
