#pragma once

#include <optional>
#include <vector>

#include "frame/Prelude.h"
#include "gameplay/progression/CurrencyEntry.h"
#include "gameplay/progression/SwarmUpgradeData.h"

namespace Services::Abstraction::Swarm {

/// The bought stat upgrades of the leader and of the followers. It spends nothing.
/// Any swarm type but `Follower` reads the leader's tables.
class ISwarmUpgradeService {
public:
    using SwarmUpgradeData = Data::Swarm::SwarmUpgradeData;
    /// One for each stat that has a table, in the authored order.
    using UpgradeTables = std::vector<Ref<SwarmUpgradeData>>;

    virtual ~ISwarmUpgradeService() = default;

    virtual const UpgradeTables& LeaderSwarmUpgradeData() const = 0;
    virtual const UpgradeTables& FollowerSwarmUpgradeData() const = 0;

    /// From 0.
    virtual int GetUpgradeLevel(EUpgradeType type, ESwarmType swarmType) const = 0;
    /// Both are 0 for a stat without a table.
    virtual float GetCurrentStat(EUpgradeType type, ESwarmType swarmType) const = 0;
    virtual float GetStatIncrements(EUpgradeType type, ESwarmType swarmType) const = 0;

    /// These three throw for a stat without a table. At the last level the increment stays, and there is no price.
    virtual bool IsReachedMaxLevel(EUpgradeType type, ESwarmType swarmType) const = 0;
    virtual float GetNextIncrement(EUpgradeType type, ESwarmType swarmType) const = 0;
    virtual std::optional<Data::CurrencyEntry> GetSwarmUpgradeCost(EUpgradeType type, ESwarmType swarmType) const = 0;

    /// The rank from which the next level is on sale.
    virtual int GetNeededLevelToUnlock(const SwarmUpgradeData& data) const = 0;
    virtual bool IsLevelReachedToUnlock(const SwarmUpgradeData& data) const = 0;
    /// How many stats the rank has unlocked.
    virtual int AvailableUpgradeCount() const = 0;
    /// How many levels of the matching stats could be bought one after another at the present rank, money aside.
    /// `None` matches any stat, or either kind of ant.
    virtual int PurchasableUpgradeCount(EUpgradeType type, ESwarmType swarmType) const = 0;

    /// Raises the level by one, and broadcasts `OnStatUpgraded`.
    virtual void UpgradeSwarm(EUpgradeType type, ESwarmType swarmType) = 0;
};

}  // namespace Services::Abstraction::Swarm
