/*
 * Joins the swarm's saved state with content tables to give ranks, stats and prices. The
 * constructor loads the save and Initialization reads the tables, so both must have run before
 * stats or prices are asked for. The highest ant in the grids sets one rank for leader and
 * followers alike; GetSwarmStat finds that rank's row and adds the stats bought through the
 * upgrade service. Purchases change the model and then report themselves to analytics.
 */
#include "gameplay/progression/SwarmService.h"

#include <cmath>

#include "frame/common/ResourceKeys.h"
#include "gameplay/progression/TableRows.h"
#include "gameplay/swarm/AntBody.h"

namespace Services::Core::Gameplay::Swarm {

namespace VariableKey = Common::ResourceKey::VariableKey;
using Data::AntStat::SwarmData;
using Data::Merge::ItemInfo;

void SwarmService::Describe(TypeBuilder<SwarmService>& type) {
    type.Constructor<IStorage&, ISwarmUpgradeService&, IAnalytic&>().Method("Initialization",
                                                                            &SwarmService::Initialization);
}

// Keeps plain pointers to the upgrade service and the analytics, so both must outlive this object.
// The path is joined without a separator, so the storage root has to bring its own.
SwarmService::SwarmService(IStorage& storage, const ISwarmUpgradeService& swarmUpgradeService,
                           const IAnalytic& analytic)
    : _swarmUpgradeService(&swarmUpgradeService),
      _analytic(&analytic),
      _saveFile(storage.StorageRoot() + std::string(Data::Merge::SwarmDataModel::MODEL_NAME)) {
    LoadModel(storage, Data::Merge::SwarmDataModel::MODEL_NAME, *this, _swarmDataModel);
}

void SwarmService::Initialization(const Korvane::ResourceDomain::Abstraction::IVariableDatabase& database) {
    _followerRows = Data::ReadRows(database, VariableKey::FOLLOWER_MERGE_DATA_COLLECTION, &SwarmData::Level);
    // Without this asset the price list stays empty; 0 prices are then fewer than egg level 1,
    // which counts as the top level.
    if (const auto prices = database.GetDataObject<Data::AntStat::AntEggUpgradeCost>("AntEggUpgradeCost")) {
        _antEggUpgradeCost = prices->Cost;
    }
    _leaderRows = Data::ReadRows(database, VariableKey::LEADER_MERGE_DATA_COLLECTION, &SwarmData::Level);
    _grids = Data::ReadRows(database, VariableKey::GRIDS_DATA_COLLECTION, &GridData::ID);
    _antModelConfig = database.GetDataObject<Data::AntStat::AntModelConfig>(VariableKey::ANT_MODEL_CONFIG);
}

// The rank for all stats. Grids with levels 2, 5 and 3 give 5; empty grids give the egg level, and
// a highest level below 1 is raised to 1.
int SwarmService::GetHighestAntInGrids() const {
    if (!_swarmDataModel || _swarmDataModel->ItemsInsideGridInfo().empty()) return GetEggLevel();
    return std::max(1, std::ranges::max_element(_swarmDataModel->ItemsInsideGridInfo(), {}, &ItemInfo::level)->level);
}

// A rank without a row falls back to the top one: with rows 1 to 10, level 12 gives row 10. The
// number of rows stands for the top rank, which holds while levels run from 1 without a gap.
Ref<SwarmData> SwarmService::GetFollowerSwarmData(int level) const {
    const Ref<SwarmData> row = Data::FindRow(_followerRows, &SwarmData::Level, level);
    return row ? row : Data::FindRow(_followerRows, &SwarmData::Level, GetMaxUpgradeLevel());
}

// Has no fallback, unlike the followers' lookup: a rank without a row gives null.
Ref<SwarmData> SwarmService::GetLeaderSwarmData(int level) const {
    return Data::FindRow(_leaderRows, &SwarmData::Level, level);
}

SwarmStats SwarmService::GetSwarmStat(ESwarmType swarmType) const {
    using enum EUpgradeType;
    if (swarmType == ESwarmType::None) throw std::invalid_argument("Only the leader and the followers have stats");
    const int rank = GetHighestAntInGrids();
    const bool isLeader = swarmType == ESwarmType::Leader;
    const Ref<SwarmData> found = isLeader ? GetLeaderSwarmData(rank) : GetFollowerSwarmData(rank);
    if (!found) {
        const std::string_view table =
            isLeader ? VariableKey::LEADER_MERGE_DATA_COLLECTION : VariableKey::FOLLOWER_MERGE_DATA_COLLECTION;
        const auto& rows = isLeader ? _leaderRows : _followerRows;
        // An empty table gives end(), which must be ruled out before the row is read.
        const auto highest = std::ranges::max_element(rows, {}, [](const Ref<SwarmData>& row) { return row->Level; });
        if (highest != rows.end() && rank > (*highest)->Level) {
            // Content with fewer ranks than the save was played with.
            throw Engine::NullReferenceError(
                fmt::format("the save {} holds an ant of rank {}, above {}, whose highest is {}", _saveFile, rank,
                            table, (*highest)->Level));
        }
        // Left for an empty table or a gap in it, such as rank 3 among rows 1, 2 and 4 of the
        // leader.
        throw Engine::NullReferenceError(fmt::format("{} has no row for rank {}", table, rank));
    }
    const SwarmData& row = *found;
    const ISwarmUpgradeService& upgrades = *_swarmUpgradeService;
    // Health, count and size come from the rank's row, the rest from upgrades. Move speed and
    // chewing time are read from the leader's tables for followers too. The carry size drops its
    // fraction, so 7.9 becomes 7. Level is the row's, which for followers may be lower than the
    // rank.
    return {.SwarmHealth = row.Health,
            .SwarmCarrySize = static_cast<int>(upgrades.GetCurrentStat(Carry, swarmType)),
            .SwarmGroupCounts = row.Count,
            .SwarmRegen = upgrades.GetCurrentStat(Regen, swarmType),
            .SwarmAttackSpeed = upgrades.GetCurrentStat(AttackSpeed, swarmType),
            .SwarmMoveSpeed = upgrades.GetCurrentStat(MoveSpeed, ESwarmType::Leader),
            .SwarmDamage = upgrades.GetCurrentStat(Damage, swarmType),
            .SwarmSizeMulti = row.SwarmSizeMulti,
            .SwarmChewingSpeed = upgrades.GetCurrentStat(ChewingTime, ESwarmType::Leader),
            .Level = row.Level};
}

// Levels start at 1 and the table at 0. Leader and followers share the bodies, so the type is
// ignored.
Ref<SwarmService::AntBody> SwarmService::GetAntModelTemplate(int level, ESwarmType) const {
    return _antModelConfig ? _antModelConfig->GetAntModelTemplate(level - 1) : nullptr;
}

// Quotes the next egg. With 5 eggs bought and a last price of 9.5, there are 2 doublings, the step
// is 2 / 4 = 0.5 and the price 10. The floor of 1 keeps the logarithm away from zero.
int SwarmService::GetEggCost() {
    // Each egg costs a step more than the last, and the step halves whenever the number of eggs doubles.
    const int doublings = std::ilogb(std::max(1, _swarmDataModel->EggBoughCount()));
    // The fraction is kept for the next price; a step below 1 would otherwise be lost in the
    // rounding down.
    _eggCost = std::ldexp(2.0f, -doublings) + _swarmDataModel->LastBuyEggCost();
    return static_cast<int>(_eggCost);
}

// Saves the price of the latest quote, so GetEggCost has to be called before each purchase; the
// next price builds on the saved one.
void SwarmService::AddEgg() {
    _swarmDataModel->AddEgg();
    _swarmDataModel->SaveLastEggCost(_eggCost);
    ReportPurchase("BuyEgg");
}

// The first price belongs to egg level 1. With 3 prices, level 3 reads the last one and level 4
// gives -1, for nothing left to buy.
int SwarmService::GetUpgradeCost() const {
    return IsUpgradeEggReachedMaxLevel() ? -1 : _antEggUpgradeCost.at(GetEggLevel() - 1);
}

// Looks at neither the top level nor the price; both are up to the caller.
void SwarmService::LevelUpEgg() {
    _swarmDataModel->EggLevelUp();
    ReportPurchase("UpgradeEgg");
}

bool SwarmService::IsGridBought(const std::string& gridId) const {
    return std::ranges::count(_swarmDataModel->BoughtGrids(), gridId) > 0;
}

void SwarmService::BuyGrid(const std::string& gridId) {
    _swarmDataModel->BuyGrid(gridId);
    ReportPurchase("BuySlot");
}

int SwarmService::GetCountOfAntByLevel(int level) const {
    if (!_swarmDataModel) return 0;
    return static_cast<int>(std::ranges::count(_swarmDataModel->ItemsInsideGridInfo(), level, &ItemInfo::level));
}

void SwarmService::ReportPurchase(std::string_view itemName) const {
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::MergeKey(itemName), 1.0f);
}

}  // namespace Services::Core::Gameplay::Swarm
