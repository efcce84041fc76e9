/*
 * Hands the engine the component and data types of the world code in one call; a new type joins
 * this list.
 */
#include "gameplay/world/WorldTypes.h"

#include "gameplay/world/AreaManager.h"
#include "gameplay/world/CollectableBatch.h"
#include "gameplay/world/LootMeatController.h"

namespace Managements::Gameplay {

void RegisterWorldTypes() {
    Engine::RegisterTypes<AreaHandler, AreaManager, AreaText, Collectable, CollectableBatch,
                          Services::Data::CollectibleData, LootMeatController>();
}

}  // namespace Managements::Gameplay
