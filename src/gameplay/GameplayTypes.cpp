#include "gameplay/GameplayTypes.h"

#include "gameplay/enemies/EnemyTypes.h"
#include "gameplay/health/HealthTypes.h"
#include "gameplay/missions/MissionTypes.h"
#include "gameplay/progression/ProgressionTypes.h"
#include "gameplay/swarm/SwarmTypes.h"
#include "gameplay/world/WorldTypes.h"

namespace Managements {

void RegisterGameplayTypes() {
    Gameplay::Swarm::RegisterSwarmTypes();
    Gameplay::RegisterHealthTypes();
    Gameplay::RegisterProgressionTypes();
    Services::Data::Mission::RegisterMissionTypes();
    Gameplay::RegisterEnemyTypes();
    Gameplay::RegisterWorldTypes();
}

}  // namespace Managements
