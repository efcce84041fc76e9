#pragma once

// Private to this folder.

#include "engine/core/Application.h"
#include "engine/navigation/BakedMesh.h"

namespace Engine {

/// Knows the mesh that is in use.
struct Navigation final : Subsystem {
    static Navigation& Get() { return Application::System<Navigation>(); }

    Ref<BakedMesh> CurrentMesh;
};

}  // namespace Engine
