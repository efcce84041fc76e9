/*
 * Measures a running game and writes down what a run came to. Census collects Counts over the play
 * and looks for those that keep rising, while Report::Of reads the progress from the session and
 * the game's services and condenses the state into a digest. The table of measures ties the
 * counting together: both the JSON of a sample and the search for growth walk it, so an entry
 * added there appears in both. Whatever reads the services needs the game to be still running; the
 * JSON and the summary need only the collected values.
 */
#include "playtest/Report.h"

#include <unistd.h>

#include <fstream>
#include <limits>
#include <ranges>
#include <span>

#include "engine/animation/Tween.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ViewPool.h"
#include "frame/tasks/TaskSystem.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/missions/MissionService.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/Scenes.h"

namespace Playtest {

namespace {

using Korvane::TaskDomain::Core::TaskSystem;
using Services::Abstraction::ICurrencyService;
using Services::Abstraction::IEnemy;
using Services::Abstraction::ILocationService;
using Services::Abstraction::IProgressService;
using Services::Abstraction::Swarm::ISwarmService;
using Services::Abstraction::Swarm::ISwarmUpgradeService;

/// One count, and by how much its highest over a third of a stretch may pass that of the third before without
/// rising. Over two game hours of play, a steady state keeps within these.
struct Measure {
    std::string_view name;
    double (*of)(const Counts&);
    // In the unit of the count itself; a rise of exactly this much is still allowed.
    double slack;
};
/// The address sanitizer holds freed memory back for a while, so that memory rises under it without a leak.
#ifdef __SANITIZE_ADDRESS__
constexpr double RESIDENT_SLACK = std::numeric_limits<double>::infinity();
#else
constexpr double RESIDENT_SLACK = 3;
#endif
// The order here is the order of the keys in the JSON and of the names found within one stretch.
constexpr Measure MEASURES[] = {
    {"objects", [](const Counts& counts) { return static_cast<double>(counts.objects); }, 100},
    {"scene_objects", [](const Counts& counts) { return static_cast<double>(counts.sceneObjects); }, 25},
    {"listeners", [](const Counts& counts) { return static_cast<double>(counts.listeners); }, 4},
    {"callbacks", [](const Counts& counts) { return static_cast<double>(counts.callbacks); }, 6},
    {"timers", [](const Counts& counts) { return static_cast<double>(counts.timers); }, 2},
    {"routines", [](const Counts& counts) { return static_cast<double>(counts.routines); }, 8},
    {"tweens", [](const Counts& counts) { return static_cast<double>(counts.tweens); }, 8},
    {"pooled", [](const Counts& counts) { return static_cast<double>(counts.pooled); }, 12},
    {"resident_mb", [](const Counts& counts) { return counts.residentMb; }, RESIDENT_SLACK},
};
// Gives each third at least two samples, so that one odd sample is less likely to decide a third
// alone.
constexpr std::ptrdiff_t FEWEST_SAMPLES = 6;

/// Of this process, in megabytes to a tenth.
double ResidentMegabytes() {
    // The first two fields of statm are the total and the resident size, both in pages. With pages
    // of 4096 bytes, 25600 resident pages are 100 MB. If the file cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return std::round(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

constexpr EArea AREAS[] = {EArea::Area0, EArea::Area1, EArea::Area2, EArea::Area3, EArea::Area4, EArea::Area5};

/// 64-bit FNV-1a.
std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The cast keeps bytes above 127 from being sign-extended, which would flip the upper bits of
    // the hash and make it depend on whether char is signed. The multiplication wraps at 64 bits,
    // as the hash intends.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

/// The state that the digest covers, as text. Positions are rounded to a millimetre.
std::string DescribeState() {
    // The order and the number of the values are part of the digest: any change here changes the
    // hash of every run, so hashes compare only between builds that describe the state alike.
    std::string text;
    // The space after each value keeps neighbours apart: 1 and 23 would otherwise read the same as
    // 12 and 3.
    const auto add = [&](const auto&... values) { ((text += fmt::format("{} ", values)), ...); };
    // Height is left out; only x and z count.
    const auto addPosition = [&](const Vec3& p) { add(std::lround(p.x * 1000), std::lround(p.z * 1000)); };

    const auto& missions = Session::Missions();
    // The frame number is included, so two runs match only if they are read at the same frame.
    // Once all missions are finished a 0 takes the place of the done count.
    add(Engine::Time::Frame(), missions.GetMissionIndex(), missions.IsAllMissionFinished() ? 0 : missions.DoneCount());
    const auto& currency = Session::Service<ICurrencyService>();
    add(currency.GetCurrency(ECurrencyType::Meat), currency.GetCurrency(ECurrencyType::DNA));
    const auto& progress = Session::Service<IProgressService>();
    add(progress.TotalProgress(), progress.CurrentLevel());
    for (const EArea area : AREAS) add(progress.IsAreaUnlocked(area), progress.IsAreaCompleted(area));
    const auto& upgrades = Session::Service<ISwarmUpgradeService>();
    // Counts through the enumerators by number, so they must run from 0 to ChewingTime without
    // gaps, and one added after ChewingTime is not covered until this bound moves.
    for (int type = 0; type <= static_cast<int>(EUpgradeType::ChewingTime); ++type) {
        for (const ESwarmType swarm : {ESwarmType::Leader, ESwarmType::Follower}) {
            add(upgrades.GetUpgradeLevel(static_cast<EUpgradeType>(type), swarm));
        }
    }
    const auto& swarm = Session::Service<ISwarmService>();
    add(swarm.GetHighestAntInGrids(), swarm.GetEggLevel(), swarm.UnlockedGridSize());
    if (const Ref<Transform> leader = Session::Service<ILocationService>().PlayerTransform()) {
        addPosition(leader->Position());
    }
    // Enemies come in the order of the scene trees, so the same enemies in another order give
    // another digest. Health is kept to a hundredth.
    for (const Ref<IEnemy>& enemy : All<IEnemy>()) {
        add(enemy->Data().ID(), enemy->IsDead(), std::lround(enemy->CurrentHealth() * 100));
        addPosition(enemy->Position());
    }
    return text;
}

// Doubled braces are how fmt writes a single one.
std::string PurseJson(const Purse& purse) {
    return fmt::format("{{\"earned\": {}, \"spent\": {}}}", purse.earned, purse.spent);
}

// The id goes in as it is, without escaping, so it must hold no quote or backslash.
std::string FightJson(const BossFight& fight) {
    return fmt::format("{{\"name\": \"{}\", \"seconds\": {:.1f}, \"mission\": {}, \"rank\": {}}}", fight.id,
                       fight.seconds, fight.mission, fight.rank);
}

/// Earned, and the part of it spent.
std::string Describe(const Purse& purse) {
    // 150 spent of 200 earned gives 75%. The test for zero avoids a division by zero when nothing
    // was earned.
    return fmt::format("{} earned, {:.0f}% spent", purse.earned,
                       purse.earned == 0 ? 0.0 : 100.0 * purse.spent / purse.earned);
}

}  // namespace

Counts Counts::Now(double minute) {
    // Callback and timer counts are not reached through ITaskRunner here, hence the cast; it
    // throws std::bad_cast if the runner is another class.
    const auto& tasks = dynamic_cast<const TaskSystem&>(Session::Service<ITaskRunner>());
    return {.minute = minute,
            .missionsDone = Session::Missions().GetMissionIndex(),
            .objects = Object::LiveCount(),
            .sceneObjects = Engine::SceneManager::Get().ObjectCount(),
            .listeners = Session::Service<IEvent>().ListenerCount(),
            .callbacks = tasks.CallbackCount(),
            .timers = tasks.TimerCount(),
            .routines = Engine::Application::System<Engine::RoutineRunner>().Count(),
            .tweens = Engine::Tweens::Count(),
            .pooled = Engine::ViewPool::HandedOutCount(),
            .residentMb = ResidentMegabytes()};
}

// The minute and the missions are written by hand because they place the sample rather than
// measure a leak.
std::string Counts::ToJson() const {
    std::string json = fmt::format("{{\"minute\": {:.2f}, \"missions_done\": {}", minute, missionsDone);
    for (const Measure& measure : MEASURES) json += fmt::format(", \"{}\": {}", measure.name, measure.of(*this));
    return json + "}";
}

void Census::Notice(double minute) {
    // The next counting is due at the next whole minute, not a full minute after the last: after
    // one at 2.4 it comes at 3.0. Small delays therefore do not add up.
    if (_samples.empty() || minute >= std::floor(_samples.back().minute) + 1) Take(minute);
}

// Samples are grouped into stretches with the same number of missions done, and each stretch is
// judged alone. One stretch is enough to name a count.
std::vector<std::string> Census::Growing() const {
    const auto highest = [](const Measure& measure, std::span<const Counts> samples) {
        double most = 0;
        for (const Counts& counts : samples) most = std::max(most, measure.of(counts));
        return most;
    };
    const auto rises = [](const Measure& measure, double from, double to) { return to > from + measure.slack; };
    std::vector<std::string> growing;
    // Drops the sample from the start. The min keeps the offset within an empty census, where
    // subspan(1) would be undefined.
    const std::span<const Counts> played = std::span(_samples).subspan(std::min<std::size_t>(1, _samples.size()));
    for (auto stretch = played.begin(); stretch != played.end();) {
        // The first sample always matches itself, so a stretch is never empty and the loop moves
        // on.
        const auto end = std::find_if(
            stretch, played.end(), [&](const Counts& counts) { return counts.missionsDone != stretch->missionsDone; });
        // The remainder goes to the middle: 8 samples split into 2, 4 and 2.
        const std::ptrdiff_t third = (end - stretch) / 3;
        for (const Measure& measure : MEASURES) {
            // A count already named by an earlier stretch is skipped, so no name appears twice.
            if (end - stretch < FEWEST_SAMPLES || std::ranges::find(growing, measure.name) != growing.end()) continue;
            const double early = highest(measure, {stretch, stretch + third});
            const double middle = highest(measure, {stretch + third, end - third});
            const double late = highest(measure, {end - third, end});
            // Both steps must pass the slack. With a slack of 100, highest values of 500, 650 and
            // 800 are growth; 500, 650 and 700 are not, since 700 does not pass 750.
            if (rises(measure, early, middle) && rises(measure, middle, late)) growing.emplace_back(measure.name);
        }
        stretch = end;
    }
    return growing;
}

// Fills everything but counts and growing, which come from a Census and stay empty here.
Report Report::Of(const Session& session) {
    const auto& missions = Session::Missions();
    const auto& progress = Session::Service<IProgressService>();
    Report report;
    report.missionsDone = missions.GetMissionIndex();
    report.missionsTotal = static_cast<int>(missions.Missions().size());
    report.rank = Session::Service<ISwarmService>().GetHighestAntInGrids();
    report.playerLevel = progress.CurrentLevel();
    report.areasUnlocked =
        static_cast<int>(std::ranges::count_if(AREAS, [&](EArea area) { return progress.IsAreaUnlocked(area); }));
    report.gameMinutes = session.Minutes();
    report.longestMissionMinutes = session.LongestMissionMinutes();
    report.deaths = session.Deaths();
    report.dna = session.Dna();
    report.meat = session.Meat();
    report.bossFights = session.BossFights();
    report.errorLines = session.ErrorLines();
    // Sixteen hex digits with leading zeros. As a string it survives JSON readers that hold
    // numbers as doubles, which are exact only up to 53 bits.
    report.stateHash = fmt::format("{:016x}", Digest(DescribeState()));
    return report;
}

// Samples are separated by a line break as well as a comma, so each stands on a line of its own.
std::string Report::ToJson() const {
    return fmt::format(
        "{{\"missions_done\": {}, \"missions_total\": {}, \"rank\": {}, \"player_level\": {}, \"areas_unlocked\": {}, "
        "\"game_minutes\": {:.2f}, \"longest_mission_minutes\": {:.2f}, \"deaths\": {}, \"dna\": {}, \"meat\": {}, "
        "\"boss_fights\": [{}], \"error_lines\": {}, \"state_hash\": \"{}\", \"growing\": [{}], \"counts\": [{}]}}\n",
        missionsDone, missionsTotal, rank, playerLevel, areasUnlocked, gameMinutes, longestMissionMinutes, deaths,
        PurseJson(dna), PurseJson(meat), fmt::join(bossFights | std::views::transform(FightJson), ", "), errorLines,
        stateHash,
        fmt::join(growing | std::views::transform([](const std::string& name) { return fmt::format("\"{}\"", name); }),
                  ", "),
        fmt::join(counts | std::views::transform(&Counts::ToJson), ",\n"));
}

// Boss fights are left out here, and of the samples only the first and the last are shown. Both
// are guarded, as front and back of an empty vector are undefined.
std::string Report::Summary() const {
    return fmt::format(
        "{} of {} missions, rank {}, level {}, {} areas, {:.2f} game minutes (longest mission {:.2f}), "
        "{} deaths, DNA {}, meat {}, {} error lines, state {}, growing: {}\ncounts at the start: {}\n"
        "counts at the end:   {}",
        missionsDone, missionsTotal, rank, playerLevel, areasUnlocked, gameMinutes, longestMissionMinutes, deaths,
        Describe(dna), Describe(meat), errorLines, stateHash,
        growing.empty() ? "nothing" : fmt::format("{}", fmt::join(growing, ", ")),
        counts.empty() ? "" : counts.front().ToJson(), counts.empty() ? "" : counts.back().ToJson());
}

}  // namespace Playtest
