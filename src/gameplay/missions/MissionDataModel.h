#pragma once

#include <string>

#include "storage/StorageModel.h"

namespace Services::Data::Mission {

/// The saved place in the chain of missions, and the progress there.
class MissionDataModel final : public Korvane::StorageDomain::Data::StorageModel<MissionDataModel> {
public:
    static constexpr std::string_view MODEL_NAME = "MiDm.bin";

    static void Describe(TypeBuilder<MissionDataModel>& type);

    MissionDataModel() : StorageModel(MODEL_NAME) {}

    void Initialization() override;
    void ClearData() override {}

    int CurrentMissionIndexNumber() const { return _currentTutorialIndexNumber; }
    /// Done, and waiting to be claimed.
    bool IsMissionDone() const { return _isMissionDone; }
    int PassedCount() const { return _passedCount; }

    void StartNewMission(std::string id);
    /// Progress under another id than the started mission's is an error, and is not counted.
    void OnProgress(const std::string& id, int count);
    void OnMissionDone();
    void IncreaseIndex();

private:
    int _currentTutorialIndexNumber = 0;
    bool _isMissionDone = false;
    std::string _id;
    int _passedCount = 0;
};

}  // namespace Services::Data::Mission
