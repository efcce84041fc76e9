#pragma once

#include "gameplay/progression/IMissionService.h"
#include "gameplay/swarm/camera/CameraManager.h"
#include "gameplay/swarm/manager/SlotUpdater.h"

namespace Managements::Gameplay::Swarm::AntManager {

/// Creates the player's swarm in a level, and runs it. The leader starts where this object stands.
class AntManager final : public Component, public ISetuppable {
public:
    static void Describe(TypeBuilder<AntManager>& type);

    void Initialize(IServiceProvider& services) override;
    void Setup() override;

private:
    void Update() override;
    void SetNestTarget(Ref<Nest> nest) { _currentTargetNest = nest; }
    void CheckAntsLevelUp();
    /// Carried, and capacity.
    std::pair<int, int> Cargo() const;
    void ReportCargo();

    Ref<LeaderController> _leaderTemplate;
    Ref<PathRecorder> _pathRecorder;
    Ref<SlotUpdater> _slotUpdater;
    Ref<FollowerHandler> _followerHandler;
    Ref<Transform> _defaultNest;          ///< Where followers are born and the leader comes back to life.
    Ref<Transform> _leaderFirsPlayPoint;  ///< Where the leader starts until the first mission is done.
    float _slotUpdateInterval = 0.1f;     ///< Seconds.

    Ref<LeaderController> _leader;
    Ref<Nest> _currentTargetNest;  ///< The one that the leader stands in.
    float _slotTimer = 0;
    int _currentLevel = 0;  ///< The rank that the ants have; it never falls.
    std::pair<int, int> _reportedCargo{-1, -1};

    IServiceProvider* _serviceProvider = nullptr;
    IEvent* _event = nullptr;
    ISwarmService* _swarmService = nullptr;
    ILocationService* _locationService = nullptr;
    Services::Abstraction::IMissionService* _missionService = nullptr;
    Ref<Camera::CameraManager> _cameraManager;
};

}  // namespace Managements::Gameplay::Swarm::AntManager
