#pragma once

namespace Managements::Gameplay {

/// Lets content name the progression's tables and components.
void RegisterProgressionTypes();

}  // namespace Managements::Gameplay
