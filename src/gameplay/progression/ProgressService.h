/*
 * Tracks the player's progress as one running total in a data model and reads it against a table
 * of cumulative thresholds. The level is held apart as an index into that table, and the progress
 * getters combine the two. Rewards still owed are passed straight to the model, while areas are
 * registered from outside and looked up by type.
 */
#pragma once

#include <map>
#include <vector>

#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/LoadModel.h"
#include "gameplay/progression/ProgressDataConfig.h"
#include "gameplay/progression/models/ProgressDataModel.h"
#include "resources/database/IVariableDatabase.h"
#include "services/analytics/Analytics.h"

namespace Services::Core {

class ProgressService final : public Object, public Abstraction::IProgressService {
public:
    static void Describe(TypeBuilder<ProgressService>& type);

    ProgressService(IStorage& storage, const IAnalytic& analytic);
    void Initialization(const Korvane::ResourceDomain::Abstraction::IVariableDatabase& database);

    // Progress since the current level began. With thresholds 100 and 250, a total of 120 and
    // index 1, it is 120 - 100 = 20. At index 0 the lookup of -1 gives 0, so the whole total
    // counts.
    int CurrentProgress() const override { return TotalProgress() - Threshold(_currentLevelIndex - 1); }
    int TotalProgress() const override { return _dataModel->TotalProgress(); }
    int CurrentLevel() const override { return _currentLevelIndex + 1; }
    // A total counted from zero, not the width of the level: 250 in the same example.
    int CurrentLevelProgressTotal() const override { return Threshold(_currentLevelIndex); }
    int CurrentLevelProgressNeeded() const override;
    std::string CurrentLevelTitle() const override;
    int MaxLevel() const override { return static_cast<int>(_levelValues.size()); }

    void AddProgress(int amount) override;
    void ClearData() override { _dataModel->ClearData(); }
    Data::RewardInfo GetReward() const override;
    int OwedRewardLevel() const override { return _dataModel->OwedRewardLevel(); }
    void SetOwedRewardLevel(int level) override { _dataModel->SetOwedRewardLevel(level); }
    int OwedRankReward() const override { return _dataModel->OwedRankReward(); }
    void SetOwedRankReward(int rank) override { _dataModel->SetOwedRankReward(rank); }

    void RegisterArea(EArea areaType, Ref<Abstraction::IArea> area) override;
    bool IsAreaUnlocked(EArea area) const override;
    bool IsAreaCompleted(EArea area) const override;

private:
    /// The total at which the level of that index is passed; 0 outside the table.
    int Threshold(int index) const { return index >= 0 && index < MaxLevel() ? _levelValues[index] : 0; }
    const Abstraction::IArea* FindArea(EArea areaType) const;
    void CheckLevel();

    const IAnalytic* _analytic;
    Ref<Data::ProgressDataModel> _dataModel;
    Ref<Data::ProgressDataConfig> _dataConfig;
    std::vector<int> _levelValues;
    std::vector<std::string> _levelTitles;
    // Zero-based, whereas CurrentLevel adds 1.
    int _currentLevelIndex = 0;
    // Keyed by type, so at most one area is held for each.
    std::map<EArea, Ref<Abstraction::IArea>> _areas;
};

}  // namespace Services::Core
