#include "gameplay/GameplayTypes.h"

#include "gameplay/swarm/SwarmTypes.h"

namespace Managements {

void RegisterGameplayTypes() { Gameplay::Swarm::RegisterSwarmTypes(); }

}  // namespace Managements
