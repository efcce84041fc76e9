#include "playtest/Report.h"

#include "engine/core/Time.h"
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

using Services::Abstraction::ICurrencyService;
using Services::Abstraction::IEnemy;
using Services::Abstraction::ILocationService;
using Services::Abstraction::IProgressService;
using Services::Abstraction::Swarm::ISwarmService;
using Services::Abstraction::Swarm::ISwarmUpgradeService;

constexpr EArea AREAS[] = {EArea::Area0, EArea::Area1, EArea::Area2, EArea::Area3, EArea::Area4, EArea::Area5};

/// 64-bit FNV-1a.
std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

/// The state that the digest covers, as text. Positions are rounded to a millimetre.
std::string DescribeState() {
    std::string text;
    const auto add = [&](const auto&... values) { ((text += fmt::format("{} ", values)), ...); };
    const auto addPosition = [&](const Vec3& p) { add(std::lround(p.x * 1000), std::lround(p.z * 1000)); };

    const auto& missions = Session::Missions();
    add(Engine::Time::Frame(), missions.GetMissionIndex(), missions.IsAllMissionFinished() ? 0 : missions.DoneCount());
    const auto& currency = Session::Service<ICurrencyService>();
    add(currency.GetCurrency(ECurrencyType::Meat), currency.GetCurrency(ECurrencyType::DNA));
    const auto& progress = Session::Service<IProgressService>();
    add(progress.TotalProgress(), progress.CurrentLevel());
    for (const EArea area : AREAS) add(progress.IsAreaUnlocked(area), progress.IsAreaCompleted(area));
    const auto& upgrades = Session::Service<ISwarmUpgradeService>();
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
    for (const Ref<IEnemy>& enemy : All<IEnemy>()) {
        add(enemy->Data().ID(), enemy->IsDead(), std::lround(enemy->CurrentHealth() * 100));
        addPosition(enemy->Position());
    }
    return text;
}

}  // namespace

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
    report.errorLines = session.ErrorLines();
    report.stateHash = fmt::format("{:016x}", Digest(DescribeState()));
    return report;
}

std::string Report::ToJson() const {
    return fmt::format(
        "{{\"missions_done\": {}, \"missions_total\": {}, \"rank\": {}, \"player_level\": {}, \"areas_unlocked\": {}, "
        "\"game_minutes\": {:.2f}, \"longest_mission_minutes\": {:.2f}, \"deaths\": {}, \"error_lines\": {}, "
        "\"state_hash\": \"{}\"}}\n",
        missionsDone, missionsTotal, rank, playerLevel, areasUnlocked, gameMinutes, longestMissionMinutes, deaths,
        errorLines, stateHash);
}

std::string Report::Summary() const {
    return fmt::format(
        "{} of {} missions, rank {}, level {}, {} areas, {:.2f} game minutes (longest mission {:.2f}), "
        "{} deaths, {} error lines, state {}",
        missionsDone, missionsTotal, rank, playerLevel, areasUnlocked, gameMinutes, longestMissionMinutes, deaths,
        errorLines, stateHash);
}

}  // namespace Playtest
