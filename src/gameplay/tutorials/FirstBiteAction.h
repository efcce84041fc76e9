#pragma once

#include "frame/contracts/IUserInterfaceService.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/swarm/leader/LeaderMovementController.h"
#include "gameplay/tutorials/BaseTutorialAction.h"

namespace Managements::Gameplay::Tutorial {

/// Takes the controls and zooms in while the swarm chews its first body. Without a body it is skipped, and it gives up
/// if the body vanishes or nobody chews it.
class FirstBiteAction final : public BaseTutorialAction {
public:
    static constexpr float SEARCH_RADIUS = 100;
    static constexpr float PATIENCE = 3;  ///< Seconds without chewing.

    void Initialize(IServiceProvider& services) override;

private:
    void UpdateBite();
    void OnEnemyBitten(Ref<Services::Abstraction::IEnemy>) { Finish(); }
    void Finish();

    Services::Abstraction::IUserInterfaceService* _userInterfaceService = nullptr;
    IEvent* _event = nullptr;
    IUpdateTask* _updateTask = nullptr;
    Ref<Swarm::Leader::LeaderMovementController> _leaderMovementController;
    Ref<Swarm::AntAnimator> _leaderAnimator;
    Ref<Enemy::EnemyController> _nearestEnemyForBitting;
    double _lastChewTime = 0;
};

}  // namespace Managements::Gameplay::Tutorial
