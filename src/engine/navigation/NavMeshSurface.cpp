/*
 * Collects the ground and the obstacles into one input, bakes it in `Awake`, and publishes the
 * mesh through `Navigation` while the surface is enabled. `Awake` has to come before `OnEnable`,
 * which hands out `_mesh`. Obstacles do not look for the surface: as they are switched on or off,
 * they have the current mesh apply the obstacles again.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/Bake.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/TriangleList.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

// Metres. A finer grid takes a bake of seconds, with the square of its fineness; a coarser one, or a wider margin,
// leaves no way through the garden's gates.
constexpr float LEAST_CELL = 0.05f;
constexpr float MOST_CELL = 1;
constexpr float MOST_AGENT_RADIUS = 2;

void ApplyObstacles() {
    if (BakedMesh* mesh = Navigation::Get().CurrentMesh) mesh->ApplyObstacles();
}

}  // namespace

void NavMeshSurface::Source::Describe(TypeBuilder<Source>& type) {
    type.Field("model", &Source::model).Field("area", &Source::area);
}

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("sources", &NavMeshSurface::_sources)
        .Field("cellSize", &NavMeshSurface::_cellSize, LEAST_CELL, MOST_CELL)
        .Field("agentRadius", &NavMeshSurface::_agentRadius, 0.0f, MOST_AGENT_RADIUS);
}

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Awake() {
    BakeInput input{.cellSize = _cellSize, .agentRadius = _agentRadius};
    for (const Source& source : _sources) {
        // Placed as the transform stands now; moving the surface later does not bake again.
        input.grounds.push_back({TriangleList(*source.model, GetTransform().LocalToWorld()), source.area});
    }
    for (const Transform* root : GetSceneObject().GetScene().Roots) {
        const auto found = root->GetSceneObject().GetComponentsInChildren<NavMeshObstacle>(Search::IncludeInactive);
        input.obstacles.insert(input.obstacles.end(), found.begin(), found.end());
    }
    _mesh = Bake(input);
}

void NavMeshSurface::OnEnable() {
    Navigation::Get().CurrentMesh = _mesh.get();
    // Has to follow the assignment, as it works on the current mesh. Obstacles that changed while
    // this mesh was not in use did not reach it.
    ApplyObstacles();
}

void NavMeshSurface::OnDisable() {
    Ref<BakedMesh>& current = Navigation::Get().CurrentMesh;
    // If a second surface was enabled since, its mesh stays in use. `_mesh` itself is kept, so
    // enabling again needs no new bake.
    if (current == _mesh.get()) current = nullptr;
}

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& type) { type.Field("size", &NavMeshObstacle::_size); }

void NavMeshObstacle::OnEnable() { ApplyObstacles(); }

void NavMeshObstacle::OnDisable() { ApplyObstacles(); }

}  // namespace Engine
