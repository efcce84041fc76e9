#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace Engine {

class Mesh;
class Model;

/// The triangles of a mesh or of a whole model, solid from both sides. It is a surface and has no inside.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    MeshCollider();
    ~MeshCollider() override;

    Ref<Mesh> SharedMesh() const { return _sharedMesh; }
    /// Takes the place of the model, if there is one.
    void SetSharedMesh(Ref<Mesh> mesh);

private:
    struct Tree;

    Physics::Convex BuildHull() const override;
    void CollectPieces(const Bounds& region, std::vector<Physics::Convex>& pieces) const override;
    const Tree& GetTree() const;

    Ref<Model> _model;
    Ref<Mesh> _sharedMesh;
    mutable std::unique_ptr<Tree> _tree;  ///< Built on first use.
};

}  // namespace Engine
