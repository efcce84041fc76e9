/*
 * Plays a short scene in which the leader bites a dead body. Initialize looks for a body and, if
 * there is one, hides the mission HUD, disables input, zooms in and registers an update task. The
 * task keeps the leader turned to the body and biting. The scene ends through Finish, either when
 * a bitten event arrives or when the task gives up, and Finish gives back what Initialize took.
 */
#include "gameplay/tutorials/FirstBiteAction.h"

#include "engine/scene/SceneManager.h"
#include "gameplay/world/ILocationService.h"

namespace Managements::Gameplay::Tutorial {

using Services::Abstraction::ILocationService;
using Services::Abstraction::IUserInterfaceService;

// Needs a LeaderMovementController in the scene, whose position is the centre of the search for a
// body.
void FirstBiteAction::Initialize(IServiceProvider& services) {
    _userInterfaceService = services.GetService<IUserInterfaceService>();
    _event = services.GetService<IEvent>();
    _updateTask = services.GetService<IUpdateTask>();
    _leaderMovementController = Engine::SceneManager::Get().FindComponent<Swarm::Leader::LeaderMovementController>();
    _leaderAnimator = _leaderMovementController->GetComponentInChildren<Swarm::AntAnimator>();

    const Vec3 leader = _leaderMovementController->GetTransform().Position();
    const auto body = services.GetService<ILocationService>()->GetNearestEnemyForBitting(leader, SEARCH_RADIUS);
    _nearestEnemyForBitting = body.As<Enemy::EnemyController>();
    // Nothing has been disabled or registered yet, so leaving here needs no Finish.
    if (!_nearestEnemyForBitting) return;

    ListenToEvent(_event, EEventType::OnEnemyBitten, Bind(this, &FirstBiteAction::OnEnemyBitten));
    BroadcastEvent(_event, EEventType::MissionHudActiveState, false);
    _userInterfaceService->SetDisableInput(true);
    BroadcastEvent(_event, EEventType::ZoomInDeadBody, true);
    _leaderAnimator->Move(0);
    // The wait counts from the start of the scene. Left at 0, the first update could already see
    // more than PATIENCE seconds without chewing and end it.
    _lastChewTime = Time::Now();
    _updateTask->RegisterUpdateTask({this, &FirstBiteAction::UpdateBite});
}

void FirstBiteAction::UpdateBite() {
    // Refreshed before the check below, so chewing in this update counts. If the last chewing was
    // at 10.0, the scene still runs at 13.0 and ends at 13.1.
    if (_nearestEnemyForBitting && _nearestEnemyForBitting->IsBeingChewed()) _lastChewTime = Time::Now();
    if (!_nearestEnemyForBitting || Time::Now() - _lastChewTime > PATIENCE) return Finish();
    _leaderMovementController->RotateToTarget(_nearestEnemyForBitting->Position());
    _leaderAnimator->Bite(true);
}

void FirstBiteAction::Finish() {
    _userInterfaceService->SetDisableInput(false);
    BroadcastEvent(_event, EEventType::ZoomInDeadBody, false);
    BroadcastEvent(_event, EEventType::MissionHudActiveState, true);
    _updateTask->UnRegisterUpdateTask({this, &FirstBiteAction::UpdateBite});
    _leaderAnimator->Bite(false);
    RemoveEventListener(_event, EEventType::OnEnemyBitten, Bind(this, &FirstBiteAction::OnEnemyBitten));
}

}  // namespace Managements::Gameplay::Tutorial
