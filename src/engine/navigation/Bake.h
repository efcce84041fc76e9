#pragma once

// Private to this folder.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/navigation/BakedMesh.h"

namespace Engine {

struct BakeInput {
    struct Ground {
        std::vector<Vec3> triangles;  ///< Three corners each, in world space.
        std::string area;
    };

    std::vector<Ground> grounds;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    float cellSize = 0;
    float agentRadius = 0;
};

/// Throws `ContentError` if the input makes no mesh.
std::unique_ptr<BakedMesh> Bake(const BakeInput& input);

}  // namespace Engine
