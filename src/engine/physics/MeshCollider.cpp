/*
 * Offers the triangles of a mesh or model as convex pieces, found through a Bullet tree that is
 * kept in the collider's own space. Moving the collider therefore leaves the tree as it is:
 * CollectPieces takes the region into local space, and TriangleCollector brings the triangles
 * found there back into world space. GetTree builds the tree when it is first needed, and
 * SetSharedMesh discards it.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/BulletVectors.h"
#include "engine/physics/TriangleList.h"

namespace Engine {

using Physics::Convex;
using Physics::FromBullet;
using Physics::ToBullet;

namespace {

class TriangleCollector final : public btTriangleCallback {
public:
    TriangleCollector(const Transform& transform, std::vector<Convex>& pieces)
        : _transform(transform), _pieces(pieces) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        Convex& triangle = _pieces.emplace_back(Convex{.count = 3});
        for (int i = 0; i < 3; ++i) triangle.points[i] = _transform.TransformPoint(FromBullet(corners[i]));
    }

private:
    const Transform& _transform;
    std::vector<Convex>& _pieces;
};

}  // namespace

/// In the collider's own space, so that it holds however the collider moves.
struct MeshCollider::Tree {
    explicit Tree(const std::vector<Vec3>& corners) {
        // Without triangles `shape` stays empty, which CollectPieces checks for, and the bounds
        // are a single point at the local origin.
        if (corners.empty()) return;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
        }
        shape.emplace(&triangles, true);
        bounds = {FromBullet(shape->getLocalAabbMin()), FromBullet(shape->getLocalAabbMax())};
    }

    // The shape refers to this list, so it is declared first and thereby destroyed last.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
    Bounds bounds{Vec3(0), Vec3(0)};
};

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Extends<Collider>().Field("model", &MeshCollider::_model).Field("sharedMesh", &MeshCollider::_sharedMesh);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    _model = nullptr;
    _sharedMesh = mesh;
    // Reshape drops just the hull, and the next hull is built from the tree's bounds, so the old
    // tree has to go as well.
    _tree.reset();
    Reshape();
}

Convex MeshCollider::BuildHull() const { return Convex::Box(GetTree().bounds, GetTransform().LocalToWorld()); }

void MeshCollider::CollectPieces(const Bounds& region, std::vector<Convex>& pieces) const {
    const Tree& tree = GetTree();
    if (!tree.shape) return;
    // A mesh that is scaled flat has no inverse: all its triangles are offered.
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Bounds local = glm::determinant(toWorld) != 0 ? region.Transformed(glm::inverse(toWorld)) : tree.bounds;
    TriangleCollector collector(GetTransform(), pieces);
    tree.shape->processAllTriangles(&collector, ToBullet(local.min), ToBullet(local.max));
}

const MeshCollider::Tree& MeshCollider::GetTree() const {
    if (!_tree) {
        // The mesh wins over the model. With neither, an empty tree is stored, so the lookup is
        // not repeated.
        _tree = std::make_unique<Tree>(_sharedMesh ? TriangleList(*_sharedMesh)
                                       : _model    ? TriangleList(*_model)
                                                   : std::vector<Vec3>());
    }
    return *_tree;
}

}  // namespace Engine
