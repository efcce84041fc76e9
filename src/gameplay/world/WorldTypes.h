/*
 * Declares the one call that registers the world types with the engine.
 */
#pragma once

namespace Managements::Gameplay {

void RegisterWorldTypes();

}  // namespace Managements::Gameplay
