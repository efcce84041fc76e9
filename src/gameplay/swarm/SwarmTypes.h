#pragma once

namespace Managements::Gameplay::Swarm {

/// Lets content name the swarm's components and assets, the camera's and the joystick among them.
void RegisterSwarmTypes();

}  // namespace Managements::Gameplay::Swarm
