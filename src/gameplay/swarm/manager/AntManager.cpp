/*
 * Builds the leader and its followers at the start of a level, then drives them from `Update`.
 * Every frame the leader's pose goes to the path recorder; at a fixed interval the slot updater
 * turns that trail, and the nest that the leader last reported, into orders for the followers.
 * Cargo totals are broadcast on pick-up and drop events, and also whenever a check in `Update`
 * finds that they have changed. `Initialize` must run before `Setup`, which uses the services it
 * stores.
 */
#include "gameplay/swarm/manager/AntManager.h"

#include "engine/platform/Input.h"

namespace Managements::Gameplay::Swarm::AntManager {

namespace {

constexpr float FIRST_CARGO_REPORT_DELAY = 0.2f;  ///< Seconds; by then the HUD is there to hear it.

}  // namespace

void AntManager::Describe(TypeBuilder<AntManager>& type) {
    type.Field("_leaderTemplate", &AntManager::_leaderTemplate)
        .Field("_pathRecorder", &AntManager::_pathRecorder)
        .Field("_slotUpdater", &AntManager::_slotUpdater)
        .Field("_followerHandler", &AntManager::_followerHandler)
        .Field("_defaultNest", &AntManager::_defaultNest)
        .Field("_leaderFirsPlayPoint", &AntManager::_leaderFirsPlayPoint)
        .Field("_slotUpdateInterval", &AntManager::_slotUpdateInterval);
}

void AntManager::Initialize(IServiceProvider& services) {
    _serviceProvider = &services;
    _swarmService = services.GetService<ISwarmService>();
    _missionService = services.GetService<Services::Abstraction::IMissionService>();
    _event = services.GetService<IEvent>();
    _cameraManager = services.GetService<Camera::CameraManager>();
    _locationService = services.GetService<ILocationService>();

    _cameraManager->Initialize(services);
    _followerHandler->Initialize(services);
    _slotUpdater->Initialize(services);

    const Action<> reportCargo{this, &AntManager::ReportCargo};
    ListenToEvent(_event, EEventType::CheckAntsLevelUp, Bind(this, &AntManager::CheckAntsLevelUp));
    ListenToEvent(_event, EEventType::OnCollectablePickedUp, reportCargo);
    ListenToEvent(_event, EEventType::OnCollectableDrop, reportCargo);
    // `ReportCargo` reads the leader, so `Setup` has to have run by the time this fires.
    services.GetService<ITaskRunner>()->StartDelayTask(FIRST_CARGO_REPORT_DELAY, reportCargo);
}

void AntManager::Setup() {
    // Without a mission service the level counts as a first play.
    const bool isFirstPlay = _missionService == nullptr || _missionService->GetMissionIndex() == 0;
    const Transform& start = isFirstPlay ? *_leaderFirsPlayPoint : GetTransform();
    _leader = Engine::Instantiate(_leaderTemplate, start.Position(), Quat());
    _leader->Initialize(*_serviceProvider);
    Transform& leader = _leader->GetTransform();
    _locationService->RegisterPlayer(leader);
    _locationService->RegisterNest(_defaultNest);

    // The baseline for `CheckAntsLevelUp`: only a rank above this one refreshes the swarm.
    _currentLevel = _swarmService->GetHighestAntInGrids();
    const SwarmStats leaderStats = _swarmService->GetSwarmStat(ESwarmType::Leader);
    _leader->SetBody(_swarmService->GetAntModelTemplate(leaderStats.Level, ESwarmType::Leader));
    _leader->SetData(leaderStats, _defaultNest, {this, &AntManager::SetNestTarget});
    _cameraManager->Setup(leader);

    const SwarmStats followerStats = _swarmService->GetSwarmStat(ESwarmType::Follower);
    // The leader goes in first because the handler spawns nobody without one. The trail is seeded
    // next, so the slot updater has a pose to work from.
    _followerHandler->Setup(_leader, _defaultNest, followerStats);
    _pathRecorder->Setup(leader.Position(), leader.Rotation());
    _slotUpdater->Setup(_followerHandler, _pathRecorder, followerStats);
    _leader->Setup();
}

void AntManager::Update() {
    if (!_leader) return;
    _pathRecorder->Record(_leader->Position(), _leader->GetTransform().Rotation());

    _slotTimer += Time::DeltaTime();
    if (_slotTimer >= _slotUpdateInterval) {
        // Subtracting keeps the remainder, so the average rate holds: with 0.1 s and frames of
        // 0.016 s, the seventh frame reaches 0.112 and 0.012 carries over.
        _slotTimer -= _slotUpdateInterval;
        _slotUpdater->UpdateSlots(*_leader, _currentTargetNest);
    }
    if (Engine::Input::WasKeyPressed(Engine::Key::F)) _followerHandler->AddFollower(true);
    // Ants that join, die or drop their load as they die, and a larger jaw, change the cargo without an event.
    if (Cargo() != _reportedCargo) ReportCargo();
}

void AntManager::CheckAntsLevelUp() {
    const int level = _swarmService->GetHighestAntInGrids();
    // A lower or equal rank is ignored, so merging or losing ants in the grids never weakens the
    // swarm.
    if (level <= _currentLevel) return;
    _currentLevel = level;

    const SwarmStats leaderStats = _swarmService->GetSwarmStat(ESwarmType::Leader);
    _leader->UpdateData(leaderStats);
    const SwarmStats followerStats = _swarmService->GetSwarmStat(ESwarmType::Follower);
    _leader->SetBody(_swarmService->GetAntModelTemplate(leaderStats.Level, ESwarmType::Leader));
    _followerHandler->UpdateData(followerStats);
    _slotUpdater->UpdateData(followerStats);
}

// A follower counts as one place, full or empty. A leader with 2 of 3 and four followers, one of
// them loaded, give {3, 7}.
std::pair<int, int> AntManager::Cargo() const {
    return {_leader->CarryCount() + _followerHandler->GetCarryCount(),
            _leader->CarrySize() + _followerHandler->FollowersCount()};
}

void AntManager::ReportCargo() {
    // Stored before the broadcast, so `Update` does not report the same totals again.
    _reportedCargo = Cargo();
    BroadcastEvent(_event, EEventType::OnCargoChanged, _reportedCargo.first, _reportedCargo.second);
}

}  // namespace Managements::Gameplay::Swarm::AntManager
