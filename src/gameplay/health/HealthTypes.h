/*
 * Declares the one call that registers the health components with the engine.
 */
#pragma once

namespace Managements::Gameplay {

void RegisterHealthTypes();

}  // namespace Managements::Gameplay
