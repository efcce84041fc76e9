#pragma once

namespace Managements {

/// Lets content name this layer's components and assets.
void RegisterGameplayTypes();

}  // namespace Managements
