/*
 * Derives the player's level from total experience and a table of cumulative thresholds.
 * `Initialization` loads the table, and `CheckLevel` works out the level index there and after
 * each gain. Titles, rewards and level spans are then looked up by that index, while areas are
 * registered separately and answer for themselves.
 */
#include "gameplay/progression/ProgressService.h"

namespace Services::Core {

using Abstraction::IArea;
using Data::ProgressDataConfig;

void ProgressService::Describe(TypeBuilder<ProgressService>& type) {
    type.Constructor<IStorage&, IAnalytic&>().Method("Initialization", &ProgressService::Initialization);
}

ProgressService::ProgressService(IStorage& storage, const IAnalytic& analytic) : _analytic(&analytic) {
    LoadModel(storage, Data::ProgressDataModel::FILE_NAME, *this, _dataModel);
}

void ProgressService::Initialization(const Korvane::ResourceDomain::Abstraction::IVariableDatabase& database) {
    _dataConfig = database.GetDataObject<ProgressDataConfig>(ProgressDataConfig::ASSET_NAME);
    _levelValues = _dataConfig->LevelValues();
    _levelTitles = _dataConfig->LevelTitles();
    // Has to follow the loading of the table, which it reads.
    CheckLevel();
}

int ProgressService::CurrentLevelProgressNeeded() const {
    // With levels needing 100 and 150 the thresholds are 100 and 250, so the second level spans
    // 250 - 100 = 150.
    return Threshold(_currentLevelIndex) - Threshold(_currentLevelIndex - 1);
}

std::string ProgressService::CurrentLevelTitle() const {
    return _levelTitles.empty() ? std::string() : _levelTitles[_currentLevelIndex];
}

void ProgressService::AddProgress(int amount) {
    _dataModel->AddProgress(amount);
    CheckLevel();
}

Data::RewardInfo ProgressService::GetReward() const {
    // `at` throws if the table has no such level.
    return _dataConfig->GetLevelInfo().at(_currentLevelIndex).RewardInfo;
}

void ProgressService::RegisterArea(EArea areaType, Ref<IArea> area) {
    // An entry whose area is gone also counts as not found, so a new area can take its place.
    if (FindArea(areaType) == nullptr) _areas[areaType] = area;
}

bool ProgressService::IsAreaUnlocked(EArea area) const {
    const IArea* found = FindArea(area);
    return found != nullptr && found->IsUnlocked();
}

bool ProgressService::IsAreaCompleted(EArea area) const {
    const IArea* found = FindArea(area);
    return found != nullptr && found->IsCompleted();
}

const IArea* ProgressService::FindArea(EArea areaType) const {
    const auto found = _areas.find(areaType);
    return found != _areas.end() ? found->second.Get() : nullptr;
}

// Recounts from the first level. With thresholds 100, 250 and 450, a total of 100 gives index 1
// and 250 gives index 2. The last threshold is never tested, so the index stays inside the table.
void ProgressService::CheckLevel() {
    int index = 0;
    while (index + 1 < MaxLevel() && TotalProgress() >= _levelValues[index]) ++index;
    // The index is stored before the event is built, so the key carries the new level. Passing
    // several levels at once sends one event.
    if (std::exchange(_currentLevelIndex, index) != index) {
        AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::LevelUpKey(CurrentLevel()));
    }
}

}  // namespace Services::Core
