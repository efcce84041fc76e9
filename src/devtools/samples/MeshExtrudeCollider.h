#pragma once

#include <cstdint>
#include <vector>

#include "engine/Prelude.h"

namespace Engine {
class Mesh;
class MeshCollider;
}  // namespace Engine

namespace Samples {

/// Raises walls along the outline of a flat mesh, for a level's collider: the edges that only one triangle has are
/// chained into outlines, each outline is thinned, and a wall of one height stands on every remaining segment.
/// Its operations are run by hand while a level is built.
class MeshExtrudeCollider final : public Component {
public:
    /// An undirected edge between two vertices, the lower index first.
    struct Edge {
        Edge(std::int32_t a, std::int32_t b) : v1(std::min(a, b)), v2(std::max(a, b)) {}

        const std::int32_t v1;
        const std::int32_t v2;
    };

    /// Equality and hash of edges as keys.
    struct EdgeComparer {
        bool operator()(const Edge& a, const Edge& b) const { return a.v1 == b.v1 && a.v2 == b.v2; }
        std::size_t operator()(const Edge& edge) const {
            return static_cast<std::uint32_t>(edge.v1) * 100000u + static_cast<std::uint32_t>(edge.v2);
        }
    };

    /// Where the walls are kept once they are made into assets.
    static constexpr std::string_view SAVE_PATH = "Assets/Meshes/Generated";

    static void Describe(TypeBuilder<MeshExtrudeCollider>& type);

    /// The authoring step: raises walls of `extrudeHeight` along the outline of `source`, keeps them as the content
    /// asset "<SAVE_PATH>/<object name>Collider", and makes them the saved mesh. Returns the asset's name.
    std::string SaveExtrudedMesh(const Engine::Mesh& source);
    /// Applies the walls that were made before, if there are any.
    void ApplySavedMesh();
    /// Gives the mesh to the collider on this object, which is added if there is none, and shows it if asked to.
    void ApplyMesh(Ref<Engine::Mesh> mesh);
    /// Replaces the overlay that shows the walls, or only removes it if they are not to be shown.
    void UpdateVisualizer(Ref<Engine::Mesh> extruded);

    /// The walls along every outline of `source`, in its own coordinates, `height` units high.
    Ref<Engine::Mesh> CreateExtrudedMesh(const Engine::Mesh& source, float height) const;
    /// Chains edges into outlines of vertex indices, each starting at the first vertex that no earlier one took.
    static std::vector<std::vector<int>> CreatePaths(const std::vector<Edge>& edges);
    /// Douglas-Peucker over an open line: keeps the ends, and each point that lies further than `tolerance` from the
    /// simplified line.
    static std::vector<Vec3> SimplifyPath(const std::vector<Vec3>& points, float tolerance);
    /// From `point` to the nearest point of the segment.
    static float PointLineDistance(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd);

    Ref<Engine::MeshCollider> GetMeshCollider() const { return _meshCollider; }
    Ref<SceneObject> Visualizer() const { return _visualizer; }

private:
    float _extrudeHeight = 2;  ///< Mesh units.
    bool _visualizeCollider = false;
    Ref<Engine::Mesh> _savedMesh;
    float _simplificationTolerance = 0.05f;  ///< Mesh units.
    bool _invertNormals = false;             ///< Turns every wall triangle the other way.
    Ref<Engine::MeshCollider> _meshCollider;
    Ref<SceneObject> _visualizer;
};

}  // namespace Samples
