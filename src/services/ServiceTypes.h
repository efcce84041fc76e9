#pragma once

namespace Services {

/// Lets content name this layer's components and assets.
void RegisterServiceTypes();

}  // namespace Services
