#pragma once

namespace Korvane::ResourceDomain {

/// Lets content name this layer's components and assets.
void RegisterResourceTypes();

}  // namespace Korvane::ResourceDomain
