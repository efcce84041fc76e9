/*
 * Holds the experience total, a separate point counter, the last reached level and two owed
 * rewards, and registers all five by field name. The setters store what they are given without a
 * range check and mark the model as changed. Initialization and clearing run the same reset.
 */
#pragma once

#include "gameplay/progression/SaturatingSum.h"
#include "storage/StorageModel.h"

namespace Services::Data {

/// The saved experience.
class ProgressDataModel final : public Korvane::StorageDomain::Data::StorageModel<ProgressDataModel> {
public:
    static constexpr std::string_view FILE_NAME = "XPMo.bin";

    static void Describe(TypeBuilder<ProgressDataModel>& type) {
        type.Field("_totalProgress", &ProgressDataModel::_totalProgress)
            .Field("_progressPoint", &ProgressDataModel::_progressPoint)
            .Field("_lastReachedLevel", &ProgressDataModel::_lastReachedLevel)
            .Field("_owedRewardLevel", &ProgressDataModel::_owedRewardLevel)
            .Field("_owedRankReward", &ProgressDataModel::_owedRankReward);
    }

    ProgressDataModel() : StorageModel(FILE_NAME) {}

    void Initialization() override { ResetProgress(); }
    void ClearData() override { ResetProgress(); }

    int TotalProgress() const { return _totalProgress; }
    void SetTotalProgress(int total) {
        _totalProgress = total;
        SetAsChanged();
    }
    // A negative amount lowers the total: 100 and -30 give 70.
    void AddProgress(int amount) { SetTotalProgress(SaturatingSum(_totalProgress, amount)); }
    // The last reached level and the progress points keep their values. SetTotalProgress marks the
    // model as changed, which also covers the two owed fields zeroed before it.
    void ResetProgress() {
        _owedRewardLevel = 0;
        _owedRankReward = 0;
        SetTotalProgress(0);
    }

    int LastReachedLevel() const { return _lastReachedLevel; }
    void SetLastReachedLevel(int level) {
        _lastReachedLevel = level;
        SetAsChanged();
    }

    /// A save from before this field owes nothing.
    int OwedRewardLevel() const { return _owedRewardLevel; }
    void SetOwedRewardLevel(int level) {
        _owedRewardLevel = level;
        SetAsChanged();
    }

    /// A save from before this field owes nothing.
    int OwedRankReward() const { return _owedRankReward; }
    void SetOwedRankReward(int rank) {
        _owedRankReward = rank;
        SetAsChanged();
    }

    /// It is saved only with the next other change.
    void ChangeProgressPoint(int amount) { _progressPoint = SaturatingSum(_progressPoint, amount); }

private:
    int _totalProgress = 0;
    int _progressPoint = 0;
    int _lastReachedLevel = 0;
    // In this field and the next, 0 stands for nothing owed, which is also what the reset
    // restores.
    int _owedRewardLevel = 0;
    int _owedRankReward = 0;
};

}  // namespace Services::Data
