/*
 * Registers the swarm's types with the engine in a single call, grouped into shared parts, leader,
 * follower, manager and camera. The joystick is registered here too, although its namespace is
 * another. CameraData is an asset, not a component, and goes in beside the camera components.
 */
#include "gameplay/swarm/SwarmTypes.h"

#include "gameplay/swarm/VirtualJoystick.h"
#include "gameplay/swarm/camera/CameraFocusHandler.h"
#include "gameplay/swarm/manager/AntManager.h"

namespace Managements::Gameplay::Swarm {

void RegisterSwarmTypes() {
    using Engine::RegisterTypes;
    RegisterTypes<AntBody, AntAnimator, CircleDashedLine, Nest, Fernhollow::UI::VirtualJoystick>();
    RegisterTypes<Leader::LeaderController, Leader::LeaderMovementController, Leader::LeaderAttackController,
                  Leader::LeaderCarryController, Leader::ObstacleDetector>();
    RegisterTypes<Follower::AntFollower, Services::Data::AntStat::FollowerShareData>();
    RegisterTypes<AntManager::AntManager, AntManager::PathRecorder, AntManager::FollowerHandler,
                  AntManager::SlotUpdater>();
    RegisterTypes<Camera::CameraManager, Camera::CameraFocusHandler, Services::Data::Camera::CameraData>();
}

}  // namespace Managements::Gameplay::Swarm
