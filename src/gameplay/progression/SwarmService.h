/*
 * Offers the swarm's ranks, eggs and grids behind one interface, with the saved part in a model
 * and the content part in tables. Calls that concern a grid go straight to the model, while stats
 * and prices need the tables that Initialization fills. The upgrade service is only read from
 * here, for the bought part of the stats.
 */
#pragma once

#include <vector>

#include "gameplay/progression/ISwarmService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/progression/LoadModel.h"
#include "gameplay/progression/models/SwarmDataModel.h"
#include "resources/database/IVariableDatabase.h"
#include "services/analytics/Analytics.h"

namespace Services::Core::Gameplay::Swarm {

class SwarmService final : public Object, public Abstraction::Swarm::ISwarmService {
public:
    using GridData = Data::Grid::GridData;
    using ISwarmUpgradeService = Abstraction::Swarm::ISwarmUpgradeService;
    using SwarmData = Data::AntStat::SwarmData;

    static void Describe(TypeBuilder<SwarmService>& type);

    SwarmService(IStorage& storage, const ISwarmUpgradeService& swarmUpgradeService, const IAnalytic& analytic);
    void Initialization(const Korvane::ResourceDomain::Abstraction::IVariableDatabase& database);

    int GetHighestAntInGrids() const override;
    // Counts follower rows and so equals the top rank only while their levels run from 1 without a
    // gap.
    int GetMaxUpgradeLevel() const override { return static_cast<int>(_followerRows.size()); }
    Ref<SwarmData> GetFollowerSwarmData(int level) const override;
    Ref<SwarmData> GetLeaderSwarmData(int level) const override;
    SwarmStats GetSwarmStat(ESwarmType swarmType) const override;
    Ref<AntBody> GetAntModelTemplate(int level, ESwarmType swarmType) const override;

    int GetEggCost() override;
    void AddEgg() override;
    // Falls back to 1, the first egg level, when there is no model.
    int GetEggLevel() const override { return _swarmDataModel ? _swarmDataModel->EggLevel() : 1; }
    int GetUpgradeCost() const override;
    void LevelUpEgg() override;
    // Each price buys one level, so the top is one above their number: 3 prices lead to level 4,
    // where 3 < 4 holds.
    bool IsUpgradeEggReachedMaxLevel() const override { return std::ssize(_antEggUpgradeCost) < GetEggLevel(); }
    // Bounded by the followers' ranks, not by the egg prices.
    bool IsMergeReachedMaxLevel() const override { return GetEggLevel() >= GetMaxUpgradeLevel(); }

    // Takes a position in the collection, not a grid's ID; one outside the table throws.
    Ref<GridData> GetGridsData(int index) const override { return _grids.at(index); }
    bool IsGridBought(const std::string& gridId) const override;
    void BuyGrid(const std::string& gridId) override;
    int UnlockedGridSize() const override { return static_cast<int>(_swarmDataModel->BoughtGrids().size()); }

    std::optional<Data::Merge::ItemInfo> GetItemInsideGridInfo(const std::string& gridId) const override {
        return _swarmDataModel->GetGridInfo(gridId);
    }
    void SaveEggAtGrid(const std::string& gridId) override { _swarmDataModel->SaveEgg(gridId); }
    void SaveAntAtGrid(const std::string& gridId, int level) override { _swarmDataModel->SaveAnt(gridId, level); }
    void RemoveAntFromGrid(const std::string& gridId) override { _swarmDataModel->RemoveAnt(gridId); }
    int GetCountOfAntByLevel(int level) const override;

private:
    void ReportPurchase(std::string_view itemName) const;

    // Not owned, like the analytics below.
    const ISwarmUpgradeService* _swarmUpgradeService;
    const IAnalytic* _analytic;
    std::string _saveFile;  ///< Of the swarm's model, to blame for a rank that the content lacks.
    Ref<Data::Merge::SwarmDataModel> _swarmDataModel;

    // Follower and leader ranks are separate tables, which may differ in length.
    std::vector<Ref<SwarmData>> _followerRows;
    std::vector<Ref<SwarmData>> _leaderRows;
    std::vector<Ref<GridData>> _grids;
    std::vector<int> _antEggUpgradeCost;
    Ref<Data::AntStat::AntModelConfig> _antModelConfig;
    // Set by GetEggCost and saved by AddEgg.
    float _eggCost = 0;  ///< The last price that was quoted, not rounded.
};

}  // namespace Services::Core::Gameplay::Swarm
