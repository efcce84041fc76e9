/*
 * Holds the index in the chain, the done flag, and the id and count of the started mission. A
 * mission passes through StartNewMission, OnProgress, OnMissionDone and IncreaseIndex in that
 * order, and these mark the model as changed when they alter it.
 */
#include "gameplay/missions/MissionDataModel.h"

namespace Services::Data::Mission {

void MissionDataModel::Describe(TypeBuilder<MissionDataModel>& type) {
    type.Field("_currentTutorialIndexNumber", &MissionDataModel::_currentTutorialIndexNumber)
        .Field("_isMissionDone", &MissionDataModel::_isMissionDone)
        .Field("_id", &MissionDataModel::_id)
        .Field("_passedCount", &MissionDataModel::_passedCount);
}

void MissionDataModel::Initialization() {
    _currentTutorialIndexNumber = 0;
    _isMissionDone = false;
    _id.clear();
    _passedCount = 0;
}

void MissionDataModel::StartNewMission(std::string id) {
    _id = std::move(id);
    _passedCount = 0;
    SetAsChanged();
}

void MissionDataModel::OnProgress(const std::string& id, int count) {
    if (id != _id) {
        Log::Error("current Mission id is id: {} but you want to add progress to id: {}", _id, id);
        return;
    }
    // The sum is not capped: 3 passed and a step of 4 give 7, even for a target of 5.
    _passedCount += count;
    SetAsChanged();
}

void MissionDataModel::OnMissionDone() {
    _isMissionDone = true;
    SetAsChanged();
}

void MissionDataModel::IncreaseIndex() {
    // The flag belongs to the mission at the old index; left set, it would make the next one count
    // as done.
    _isMissionDone = false;
    ++_currentTutorialIndexNumber;
    SetAsChanged();
}

}  // namespace Services::Data::Mission
