#pragma once

namespace Engine {

/// Lets content name the engine's components and assets.
void RegisterEngineTypes();

}  // namespace Engine
