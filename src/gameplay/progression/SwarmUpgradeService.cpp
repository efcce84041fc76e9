/*
 * Works out the stats, prices and unlocks of the swarm's upgrades. The model holds a level for
 * each pair of stat and swarm type; that level picks a row in the stat's table, and the row gives
 * the increment, the price of the next step and the rank it needs. The rank comes from the swarm
 * service. Initialization has to run first, as it supplies the tables, the model and that service.
 */
#include "gameplay/progression/SwarmUpgradeService.h"

#include "frame/common/ResourceKeys.h"
#include "gameplay/progression/TableRows.h"

namespace Services::Core::Gameplay::Swarm {

namespace {

namespace VariableKey = Common::ResourceKey::VariableKey;
using Data::Swarm::SwarmUpgradeData;
using Data::Swarm::UpgradeItemInfo;

// Rows start at level 0, so 5 rows end at level 4. A loaded table has at least one row, as
// SwarmUpgradeData::OnLoaded refuses an empty one.
int LastLevel(const SwarmUpgradeData& table) { return static_cast<int>(table.UpgradeInfo.size()) - 1; }

// A level above the table gives its last row: with 5 rows, level 7 reads row 4. A negative level
// throws.
const UpgradeItemInfo& RowAt(const SwarmUpgradeData& table, int level) {
    return table.UpgradeInfo.at(std::min(level, LastLevel(table)));
}

}  // namespace

void SwarmUpgradeService::Describe(TypeBuilder<SwarmUpgradeService>& type) {
    type.Constructor<IEvent&>().Method("Initialization", &SwarmUpgradeService::Initialization);
}

void SwarmUpgradeService::Initialization(const Korvane::ResourceDomain::Abstraction::IVariableDatabase& database,
                                         IStorage& storage, const Abstraction::Swarm::ISwarmService& swarmService,
                                         const IAnalytic& analytic) {
    // The stat is the key within a collection, so two tables for the same stat in one collection
    // make ReadRows throw.
    const auto stat = &SwarmUpgradeData::UpgradeType;
    _followerTables = Data::ReadRows(database, VariableKey::FOLLOWER_UPGRADE_DATA_COLLECTION, stat);
    _leaderTables = Data::ReadRows(database, VariableKey::LEADER_UPGRADE_DATA_COLLECTION, stat);
    LoadModel(storage, Data::Swarm::SwarmUpgradeDataModel::MODEL_NAME, *this, _swarmUpgradeDataModel);
    _swarmService = swarmService;
    _analytic = &analytic;
}

int SwarmUpgradeService::GetUpgradeLevel(EUpgradeType type, ESwarmType swarmType) const {
    return _swarmUpgradeDataModel->GetUpgradeLevel(type, swarmType);
}

// Without a table, base and increment are both 0, and so is the stat.
float SwarmUpgradeService::GetCurrentStat(EUpgradeType type, ESwarmType swarmType) const {
    const Ref<SwarmUpgradeData> table = FindTable(type, swarmType);
    const float base = table ? table->BaseValue : 0;
    const float increment = GetStatIncrements(type, swarmType);
    switch (type) {
        case EUpgradeType::Damage:
        case EUpgradeType::Carry: return base + increment;
        // Regeneration is the increment alone; the table's base plays no part.
        case EUpgradeType::Regen: return increment;
        // Cannot fall below 0, since loading refuses a chewing increment above the base.
        case EUpgradeType::ChewingTime: return base - increment;
        // Here the increment is a fraction of the base: a base of 2 and an increment of 0.25 give
        // 2 * 1.25 = 2.5.
        default: return base * (1 + increment);
    }
}

// Reads one row and adds nothing up, as each row holds the whole increment of its level.
float SwarmUpgradeService::GetStatIncrements(EUpgradeType type, ESwarmType swarmType) const {
    const Ref<SwarmUpgradeData> table = FindTable(type, swarmType);
    return table ? RowAt(*table, GetUpgradeLevel(type, swarmType)).UpgradeStatValue : 0;
}

// A saved level beyond the end of the table also counts as the top. Throws if the stat has no
// table.
bool SwarmUpgradeService::IsReachedMaxLevel(EUpgradeType type, ESwarmType swarmType) const {
    return GetUpgradeLevel(type, swarmType) >= LastLevel(Table(type, swarmType));
}

// At the top level the row is clamped, so this gives the current increment again.
float SwarmUpgradeService::GetNextIncrement(EUpgradeType type, ESwarmType swarmType) const {
    return RowAt(Table(type, swarmType), GetUpgradeLevel(type, swarmType) + 1).UpgradeStatValue;
}

std::optional<Data::CurrencyEntry> SwarmUpgradeService::GetSwarmUpgradeCost(EUpgradeType type,
                                                                            ESwarmType swarmType) const {
    if (IsReachedMaxLevel(type, swarmType)) return std::nullopt;
    // The price of a step stands in the row it starts from: row 0 holds the cost of going from
    // level 0 to 1.
    const UpgradeItemInfo& row = RowAt(Table(type, swarmType), GetUpgradeLevel(type, swarmType));
    return Data::CurrencyEntry{row.CurrencyType, row.CurrencyAmount};
}

// Finds the level by the table's own swarmType, so that field must agree with the collection the
// table stands in.
int SwarmUpgradeService::GetNeededLevelToUnlock(const SwarmUpgradeData& data) const {
    return RowAt(data, GetUpgradeLevel(data.UpgradeType, data.swarmType)).NeededLevel;
}

bool SwarmUpgradeService::IsLevelReachedToUnlock(const SwarmUpgradeData& data) const {
    return _swarmService->GetHighestAntInGrids() >= GetNeededLevelToUnlock(data);
}

// Counts stats, not steps: a stat with three steps unlocked adds 1 here but 3 to
// PurchasableUpgradeCount.
int SwarmUpgradeService::AvailableUpgradeCount() const {
    const auto isUnlocked = [this](const Ref<SwarmUpgradeData>& table) { return IsLevelReachedToUnlock(*table); };
    return static_cast<int>(std::ranges::count_if(_followerTables, isUnlocked) +
                            std::ranges::count_if(_leaderTables, isUnlocked));
}

// Counts the steps that the rank allows, whatever they cost; None for either argument matches all.
// At rank 3 and level 1, with rows 0 to 3 needing ranks 1, 2, 3 and 5 and a top row 4, levels 1
// and 2 count and level 3 stops the loop, which gives 2.
int SwarmUpgradeService::PurchasableUpgradeCount(EUpgradeType type, ESwarmType swarmType) const {
    const int rank = _swarmService->GetHighestAntInGrids();
    int count = 0;
    const auto addLevels = [&](const UpgradeTables& tables, ESwarmType ant) {
        if (swarmType != ESwarmType::None && swarmType != ant) return;
        for (const Ref<SwarmUpgradeData>& table : tables) {
            if (type != EUpgradeType::None && type != table->UpgradeType) continue;
            // The last row is the top level itself, which has no price.
            for (int level = GetUpgradeLevel(table->UpgradeType, ant);
                 level < LastLevel(*table) && table->UpgradeInfo.at(level).NeededLevel <= rank; ++level) {
                ++count;
            }
        }
    };
    addLevels(_followerTables, ESwarmType::Follower);
    addLevels(_leaderTables, ESwarmType::Leader);
    return count;
}

// The model is raised first, so that listeners asking for the level, and the analytics key below,
// get the new one. Price, rank and top level are not checked here.
void SwarmUpgradeService::UpgradeSwarm(EUpgradeType type, ESwarmType swarmType) {
    _swarmUpgradeDataModel->UpgradeItem(type, swarmType);
    BroadcastEvent(_event, EEventType::OnStatUpgraded, type, swarmType);
    AnalyticExtension::CustomEvent(_analytic,
                                   AnalyticKeys::UpgradeStatKey(swarmType, type, GetUpgradeLevel(type, swarmType)));
}

std::optional<float> SwarmUpgradeService::GetNextLevelValue(EUpgradeType type, ESwarmType) const {
    constexpr int level = 2;
    const Ref<SwarmUpgradeData> table = FindTable(type, ESwarmType::Follower);
    // Needs a row past level 2, so a table of 3 rows gives nothing and one of 4 gives row 2.
    if (!table || LastLevel(*table) <= level) return std::nullopt;
    return RowAt(*table, level).UpgradeStatValue;
}

// Any type but Follower, None included, looks among the leader's tables.
Ref<SwarmUpgradeData> SwarmUpgradeService::FindTable(EUpgradeType type, ESwarmType swarmType) const {
    const UpgradeTables& tables = swarmType == ESwarmType::Follower ? _followerTables : _leaderTables;
    return Data::FindRow(tables, &SwarmUpgradeData::UpgradeType, type);
}

// For callers that cannot do without a table. The reference outlives the local Ref because the
// member list holds the same table.
const SwarmUpgradeData& SwarmUpgradeService::Table(EUpgradeType type, ESwarmType swarmType) const {
    if (const Ref<SwarmUpgradeData> table = FindTable(type, swarmType)) return *table;
    throw Engine::KeyNotFoundError(fmt::format("{} has no upgrades of {}", EnumName(swarmType), EnumName(type)));
}

}  // namespace Services::Core::Gameplay::Swarm
