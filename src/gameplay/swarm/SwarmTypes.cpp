#include "gameplay/swarm/SwarmTypes.h"

#include "gameplay/swarm/AntBody.h"
#include "gameplay/swarm/camera/CameraData.h"

namespace Managements::Gameplay::Swarm {

void RegisterSwarmTypes() { Engine::RegisterTypes<AntBody, Services::Data::Camera::CameraData>(); }

}  // namespace Managements::Gameplay::Swarm
