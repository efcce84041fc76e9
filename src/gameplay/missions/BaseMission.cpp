/*
 * Carries out what the kinds of mission share: start, progress, change of target and completion.
 * Initialize opens the running state and starts the tutorial; a kind's listeners then call
 * OnProgressStep, which reports to the mission service. The service calls OnComplete once the
 * count is reached, and that closes the running state again.
 */
#include "gameplay/missions/BaseMission.h"

namespace Services::Data::Mission {

namespace {

/// Steps of one mission: several times the longest of the campaign, and few enough to be played through.
constexpr int MOST_STEPS = 1000;

}  // namespace

void BaseMission::Describe(TypeBuilder<BaseMission>& type) {
    type.Field("MissionTitle", &BaseMission::MissionTitle)
        .Field("_rewardInfo", &BaseMission::_rewardInfo)
        .Field("_endTutorialAction", &BaseMission::_endTutorialAction)
        .Field("_activateIds", &BaseMission::_activateIds)
        // A mission is done as a step reaches its count, so a count of none would never be done.
        .Field("TargetCount", &BaseMission::TargetCount, 1, MOST_STEPS)
        .Field("MissionIcon", &BaseMission::MissionIcon);
}

void BaseMission::Initialize(IServiceProvider& services) {
    // This comes before the rest because WhileRunning returns an empty listener while it is unset,
    // so a kind must call this Initialize before it makes its own listeners.
    _running.emplace();
    _serviceProvider = &services;
    _locationService = services.GetService<Abstraction::ILocationService>();
    _event = services.GetService<IEvent>();
    _missionService = services.GetService<Abstraction::IMissionService>();

    if (auto* tutorial = Tutorial()) tutorial->Initialize(services);
    // The tutorial is initialized before this, since finding a target may hand it over through
    // SetCurrentTarget, and is played after it, so that it starts with the target just found.
    FindCurrentTarget();
    if (auto* tutorial = Tutorial())
        tutorial->PlayStartTutorial(_currentTarget, {this, &BaseMission::FindCurrentTarget});
}

void BaseMission::OnComplete() {
    // Dropping the listeners first means that the events sent below can no longer count as steps
    // of this mission.
    _running.reset();
    if (auto* tutorial = Tutorial()) tutorial->OnTutorialDone();
    if (_endTutorialAction) _endTutorialAction->Initialize(*_serviceProvider);
    for (const std::string& id : _activateIds) BroadcastEvent(_event, EEventType::OnItemActivated, id);
}

std::vector<std::string> BaseMission::UnlockedItemIds() {
    std::vector<std::string> ids = _activateIds;
    if (const auto* tutorial = Tutorial(); tutorial != nullptr && !tutorial->UnlockedItemId().empty()) {
        ids.emplace_back(tutorial->UnlockedItemId());
    }
    return ids;
}

void BaseMission::SetCurrentTarget(Ref<Transform> target) {
    _currentTarget = target;
    if (auto* tutorial = Tutorial()) tutorial->SetTarget(target);
}

void BaseMission::OnProgressStep(int step) {
    if (!_running) return;
    _missionService->AddMissionProgress(MissionId(), step);
    FindCurrentTarget();
    if (auto* tutorial = Tutorial()) tutorial->PlayStepTutorial(_currentTarget);
}

}  // namespace Services::Data::Mission
