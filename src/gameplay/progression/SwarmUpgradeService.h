/*
 * Keeps the bought level of each stat and turns it into values, prices and unlock checks. It and
 * the swarm service use each other: that one reads stats here, and this one asks it for the
 * highest rank. The calls do not circle, since finding that rank needs no stat. Setup therefore
 * has two steps, the constructor for events and Initialization for the rest.
 */
#pragma once

#include "gameplay/progression/ISwarmService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/progression/LoadModel.h"
#include "gameplay/progression/models/SwarmUpgradeDataModel.h"
#include "resources/database/IVariableDatabase.h"
#include "services/analytics/Analytics.h"

namespace Services::Core::Gameplay::Swarm {

class SwarmUpgradeService final : public Object, public Abstraction::Swarm::ISwarmUpgradeService {
public:
    static void Describe(TypeBuilder<SwarmUpgradeService>& type);

    // Only the event hub is known at this point; levels and stats cannot be read yet.
    explicit SwarmUpgradeService(IEvent& event) : _event(&event) {}
    /// The swarm service comes only now, since it is built on this one.
    void Initialization(const Korvane::ResourceDomain::Abstraction::IVariableDatabase& database, IStorage& storage,
                        const Abstraction::Swarm::ISwarmService& swarmService, const IAnalytic& analytic);

    const UpgradeTables& LeaderSwarmUpgradeData() const override { return _leaderTables; }
    const UpgradeTables& FollowerSwarmUpgradeData() const override { return _followerTables; }

    int GetUpgradeLevel(EUpgradeType type, ESwarmType swarmType) const override;
    float GetCurrentStat(EUpgradeType type, ESwarmType swarmType) const override;
    float GetStatIncrements(EUpgradeType type, ESwarmType swarmType) const override;
    bool IsReachedMaxLevel(EUpgradeType type, ESwarmType swarmType) const override;
    float GetNextIncrement(EUpgradeType type, ESwarmType swarmType) const override;
    std::optional<Data::CurrencyEntry> GetSwarmUpgradeCost(EUpgradeType type, ESwarmType swarmType) const override;
    int GetNeededLevelToUnlock(const SwarmUpgradeData& data) const override;
    bool IsLevelReachedToUnlock(const SwarmUpgradeData& data) const override;
    int AvailableUpgradeCount() const override;
    int PurchasableUpgradeCount(EUpgradeType type, ESwarmType swarmType) const override;
    // Raises the level by way of the model and announces it; taking payment is left to the caller.
    void UpgradeSwarm(EUpgradeType type, ESwarmType swarmType) override;

    /// The followers' increment at level 2, whatever the swarm type, if their table goes on beyond that level.
    std::optional<float> GetNextLevelValue(EUpgradeType type, ESwarmType swarmType) const;

private:
    // Null if the stat has no table, which the stat getters treat as 0.
    Ref<SwarmUpgradeData> FindTable(EUpgradeType type, ESwarmType swarmType) const;
    // Throws instead, for prices and level limits, where 0 would mislead.
    const SwarmUpgradeData& Table(EUpgradeType type, ESwarmType swarmType) const;

    IEvent* _event;
    // Empty until Initialization; the unlock checks read the rank through it.
    Ref<const Abstraction::Swarm::ISwarmService> _swarmService;
    const IAnalytic* _analytic = nullptr;
    // Also empty until then, and read without a check by each level lookup.
    Ref<Data::Swarm::SwarmUpgradeDataModel> _swarmUpgradeDataModel;
    UpgradeTables _leaderTables;
    UpgradeTables _followerTables;
};

}  // namespace Services::Core::Gameplay::Swarm
