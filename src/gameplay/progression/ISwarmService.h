#pragma once

#include <optional>
#include <string>

#include "frame/Prelude.h"
#include "gameplay/progression/GridData.h"
#include "gameplay/progression/ItemInfo.h"
#include "gameplay/progression/SwarmData.h"
#include "gameplay/progression/SwarmStats.h"

namespace Services::Abstraction::Swarm {

/// The saved merge board, and the rank that its highest ant gives the swarm. It spends nothing and raises no event.
class ISwarmService {
public:
    using AntBody = Managements::Gameplay::Swarm::AntBody;

    /// Followers wear the body of this level at every rank; only the leader changes.
    static constexpr int FOLLOWER_BODY_LEVEL = 1;

    virtual ~ISwarmService() = default;

    /// The swarm's rank.
    virtual int GetHighestAntInGrids() const = 0;
    /// The highest rank there is.
    virtual int GetMaxUpgradeLevel() const = 0;
    /// The highest rank's row for a level that is not in the table.
    virtual Ref<Data::AntStat::SwarmData> GetFollowerSwarmData(int level) const = 0;
    /// Null for a level that is not in the table.
    virtual Ref<Data::AntStat::SwarmData> GetLeaderSwarmData(int level) const = 0;
    /// Throws, naming the table, if it has no row for the rank.
    virtual Core::Gameplay::Swarm::SwarmStats GetSwarmStat(ESwarmType swarmType) const = 0;
    /// The leader and the followers share one table of bodies.
    virtual Ref<AntBody> GetAntModelTemplate(int level, ESwarmType swarmType) const = 0;

    /// The next egg's price in meat. Ask before each `AddEgg`, which builds the price after it on this one.
    virtual int GetEggCost() = 0;
    virtual void AddEgg() = 0;
    /// The level of the ant that an egg hatches.
    virtual int GetEggLevel() const = 0;
    /// The price in DNA of the next egg level; -1 if there is none.
    virtual int GetUpgradeCost() const = 0;
    virtual void LevelUpEgg() = 0;
    virtual bool IsUpgradeEggReachedMaxLevel() const = 0;
    /// Eggs hatch at the highest rank.
    virtual bool IsMergeReachedMaxLevel() const = 0;

    /// By its position in the table; throws if there is none.
    virtual Ref<Data::Grid::GridData> GetGridsData(int index) const = 0;
    virtual bool IsGridBought(const std::string& gridId) const = 0;
    virtual void BuyGrid(const std::string& gridId) = 0;
    /// How many cells are bought.
    virtual int UnlockedGridSize() const = 0;

    virtual std::optional<Data::Merge::ItemInfo> GetItemInsideGridInfo(const std::string& gridId) const = 0;
    virtual void SaveEggAtGrid(const std::string& gridId) = 0;
    virtual void SaveAntAtGrid(const std::string& gridId, int level) = 0;
    virtual void RemoveAntFromGrid(const std::string& gridId) = 0;
    /// Eggs count as level 0.
    virtual int GetCountOfAntByLevel(int level) const = 0;
};

}  // namespace Services::Abstraction::Swarm
