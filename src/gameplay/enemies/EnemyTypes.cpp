/*
 * Registers the enemies' components and their data type with the engine in a single call; a new
 * component of this group has to join the list to be registered here.
 */
#include "gameplay/enemies/EnemyTypes.h"

#include "gameplay/enemies/BodyPartController.h"
#include "gameplay/enemies/EnemyBossReSpawnTimer.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"

namespace Managements::Gameplay {

void RegisterEnemyTypes() {
    using namespace Enemy;
    Engine::RegisterTypes<BodyPartController, EnemyBossReSpawnTimer, EnemyController, Services::Data::EnemyData,
                          EnemyManager, EnemyManagerInitializer, NpcAnimator, NpcNavigator>();
}

}  // namespace Managements::Gameplay
