#pragma once

#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

class BakedMesh;
class Model;

/// Bakes the navigation mesh as it wakes, and offers it while it is enabled. A level has one, and one storey.
class NavMeshSurface final : public Component {
public:
    /// Ground to walk on, placed by the surface's transform.
    struct Source {
        static void Describe(TypeBuilder<Source>& type);

        Ref<Model> model;
        std::string area{NavMesh::WALKABLE};
    };

    static void Describe(TypeBuilder<NavMeshSurface>& type);

    NavMeshSurface();
    ~NavMeshSurface() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Source> _sources;
    float _cellSize = 0.2f;     ///< Of the grid that the ground is sampled on; the bake's time goes with its square.
    float _agentRadius = 0.4f;  ///< How far, give or take a cell, the mesh stays from the edge of the ground.
    std::unique_ptr<BakedMesh> _mesh;
};

/// Keeps agents and paths off a rectangle of the ground while it is enabled: a locked gate. The rectangle is cut into
/// the mesh by the bake, so the obstacle must be in the surface's scene by then, active or not, and it stays where it
/// was.
class NavMeshObstacle final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshObstacle>& type);

    /// Along its x and z axes, centred on its object.
    Vec2 Size() const { return _size; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _size{1};
};

}  // namespace Engine
