#include "gameplay/GameplayTypes.h"

#include "gameplay/health/HealthTypes.h"
#include "gameplay/progression/ProgressionTypes.h"
#include "gameplay/swarm/SwarmTypes.h"

namespace Managements {

void RegisterGameplayTypes() {
    Gameplay::Swarm::RegisterSwarmTypes();
    Gameplay::RegisterHealthTypes();
    Gameplay::RegisterProgressionTypes();
}

}  // namespace Managements
