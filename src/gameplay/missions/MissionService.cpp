/*
 * Drives the chain of missions from the saved model. After a level starts, a routine waits for the
 * model, restores what passed missions gave, and starts the current mission. Progress then comes
 * in through AddMissionProgress, which completes the mission when its count is reached. The
 * player's claim pays the reward, moves the index on and starts the next mission after a short
 * delay.
 */
#include "gameplay/missions/MissionService.h"

#include "frame/common/ResourceKeys.h"
#include "gameplay/missions/ScreenMissions.h"
#include "gameplay/progression/IProgressService.h"
#include "resources/database/DataCollection.h"

namespace Services::Core::Mission {

using Data::Mission::MissionDataModel;
using Korvane::ResourceDomain::Abstraction::IVariableDatabase;
using Korvane::ResourceDomain::Data::DataCollection;
using Korvane::StorageDomain::Abstraction::IStorage;

void MissionService::Describe(TypeBuilder<MissionService>& type) {
    type.Method("Initialization", &MissionService::Initialization);
}

void MissionService::Initialization(IServiceProvider& services, Abstraction::ILocationService* locationService,
                                    ITaskRunner* taskRunner, IEvent* event, IVariableDatabase& database,
                                    IStorage* storage, IAnalytic* analytic,
                                    Abstraction::IUpgradeService* upgradeService) {
    _serviceProvider = &services;
    _locationService = locationService;
    _taskRunner = taskRunner;
    _event = event;
    _analytic = analytic;
    _upgradeService = upgradeService;

    const auto chain = database.GetDataObject<DataCollection>(Common::ResourceKey::VariableKey::MISSION_DATACOLLECTION);
    for (int i = 0; i < chain->DataCount(); ++i) {
        // Items that are not missions are left out, so the saved index counts missions and not
        // entries of the collection.
        if (const Ref<BaseMission> mission = chain->Item(i).As<BaseMission>()) _missionsList.push_back(mission);
    }
    if (storage != nullptr) {
        // The model stays null until this callback runs. StartChain waits for it, and methods that
        // read it directly need it to be there.
        storage->LoadingModelAsync(MissionDataModel::MODEL_NAME, MissionDataModel::IS_ENCRYPT,
                                   Bind(this, [this](MissionDataModel& model) { _missionDataModel = model; }));
    }
    ListenToEvent(_event, EEventType::OnLevelStarted, Bind(this, &MissionService::OnLevelStarted));
}

Ref<MissionService::BaseMission> MissionService::CurrentMission() const {
    // The model is tested first because both other tests read the index through it.
    if (!_missionDataModel || GetMissionIndex() < 0 || IsAllMissionFinished()) return nullptr;
    return _missionsList[GetMissionIndex()];
}

float MissionService::GetDoneAmountInPercent() const {
    const int target = CurrentMission()->TargetCount;
    // The result is a fraction, not a percentage: 3 of 4 gives 0.75. It is not capped, and a
    // current mission must exist.
    return target != 0 ? static_cast<float>(_missionDataModel->PassedCount()) / static_cast<float>(target) : 0;
}

int MissionService::DoneCount() const {
    // Keeps the shown count between 0 and the target: 7 passed of 5 shows 5.
    return std::max(0, std::min(_missionDataModel->PassedCount(), CurrentMission()->TargetCount));
}

std::string MissionService::GetProgressText() const {
    return fmt::format("{} / {}", DoneCount(), CurrentMission()->TargetCount);
}

std::optional<std::string> MissionService::GetCurrentMissionTitle() const {
    if (const Ref<BaseMission> mission = CurrentMission()) return mission->MissionTitle;
    return std::nullopt;
}

Ref<Engine::Sprite> MissionService::GetCurrentMissionSprite() const {
    const Ref<BaseMission> mission = CurrentMission();
    return mission ? mission->MissionIcon : Ref<Engine::Sprite>();
}

int MissionService::GetCurrentMissionRepeatCount() const {
    const Ref<BaseMission> mission = CurrentMission();
    return mission ? mission->TargetCount : 0;
}

void MissionService::AddMissionProgress(const std::string& itemId, int addValue) {
    _missionDataModel->OnProgress(itemId, addValue);
    BroadcastEvent(_event, EEventType::OnUpdateMission);
    CheckDone();
}

void MissionService::OnMissionClickedToDone() {
    // IncreaseIndex below clears the done flag, so a second click during the delay ends here and
    // pays nothing.
    if (!IsThisMissionDone()) return;
    // The reward is read before the index moves, since MissionReward looks at the current mission.
    const auto [resource, count] = MissionReward();
    BroadcastEvent(_event, EEventType::OnGetResource, resource, count, _locationService->MissionUITransform());
    AnalyticExtension::EarnCurrency(_analytic, AnalyticKeys::ResourceKey(resource), count, "Mission", "MissionDone");
    _missionDataModel->IncreaseIndex();
    _taskRunner->StartDelayTask(DELAY_BETWEEN_MISSION, {this, &MissionService::CreateNextMission});
}

void MissionService::OnLevelStarted(const std::string&) { _taskRunner->StartRoutineTask(StartChain()); }

Routine MissionService::StartChain() {
    co_await Engine::WaitForSeconds(DELAY_TO_INITIALIZE);
    while (!_missionDataModel) co_await Engine::NextFrame();
    // Both restores come before the mission starts, because a ReachLevelMission compares the
    // player's level as soon as it is initialized.
    RestoreUnlockedItems();
    RestoreReachedLevel();
    CreateNextMission();
}

int MissionService::PassedMissionCount() const {
    // The done flag adds one as a number: index 3 gives 3 while that mission runs and 4 once it
    // waits for its claim. A finished chain gives the size of the list, which keeps the loops over
    // passed missions in range.
    return IsAllMissionFinished() ? static_cast<int>(_missionsList.size()) : GetMissionIndex() + IsThisMissionDone();
}

void MissionService::RestoreUnlockedItems() {
    if (_upgradeService == nullptr) return;
    const int passed = PassedMissionCount();
    for (int i = 0; i < passed; ++i) {
        for (const std::string& id : _missionsList[i]->UnlockedItemIds()) {
            if (!_upgradeService->IsItemActivated(id)) BroadcastEvent(_event, EEventType::OnItemActivated, id);
        }
    }
}

void MissionService::RestoreReachedLevel() {
    auto* progress = _serviceProvider->GetService<Abstraction::IProgressService>();
    if (progress == nullptr) return;
    const int passed = PassedMissionCount();
    int reached = 0;
    for (int i = 0; i < passed; ++i) {
        if (const auto mission = _missionsList[i].As<Data::Mission::ReachLevelMission>()) {
            // Takes the highest target and not the last, so the order of the missions does not
            // matter. Without such a mission it stays 0.
            reached = std::max(reached, mission->TargetLevel());
        }
    }
    reached = std::min(reached, progress->MaxLevel());
    // Leaving here also avoids announcing a level-up when nothing had to be restored.
    if (progress->CurrentLevel() >= reached) return;
    while (progress->CurrentLevel() < reached) {
        // Adds just what the current level still lacks: with 100 needed and 30 held, 70.
        const int missing = progress->CurrentLevelProgressNeeded() - progress->CurrentProgress();
        // With nothing missing, no progress would be added and the loop might never end.
        if (missing <= 0) break;
        progress->AddProgress(missing);
    }
    // The areas that the level opens open again.
    BroadcastEvent(_event, EEventType::OnLevelUp, progress->CurrentLevel());
}

void MissionService::CreateNextMission() {
    const Ref<BaseMission> mission = CurrentMission();
    if (!mission) return;
    // A mission that waits for its claim is not started again, as that would set its count back to
    // zero; listeners are still told to update.
    if (!IsThisMissionDone()) {
        // The model must know the id before Initialize, which can report progress at once:
        // OnProgress rejects any id but the started one.
        _missionDataModel->StartNewMission(mission->MissionId());
        mission->Initialize(*_serviceProvider);
    }
    BroadcastEvent(_event, EEventType::OnUpdateMission);
}

void MissionService::CheckDone() {
    const Ref<BaseMission> mission = CurrentMission();
    // With a target of 5, a count of 4 returns here and 5 goes on. The done test keeps a mission
    // from completing twice.
    if (!mission || IsThisMissionDone() || _missionDataModel->PassedCount() < mission->TargetCount) return;
    // The index starts at 0, so the first mission is reported as number 1.
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::MissionKey(mission->MissionId(), GetMissionIndex() + 1));
    // OnComplete stops the mission's own steps before it sends events, so those cannot lead back
    // here before the done flag is set.
    mission->OnComplete();
    _missionDataModel->OnMissionDone();
}

}  // namespace Services::Core::Mission
