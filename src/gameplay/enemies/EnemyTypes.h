/*
 * Declares the one call that registers the enemy types with the engine.
 */
#pragma once

namespace Managements::Gameplay {

void RegisterEnemyTypes();

}  // namespace Managements::Gameplay
