#include "devtools/samples/MeshExtrudeCollider.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/JsonWriter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Samples {

using Engine::Mesh;

void MeshExtrudeCollider::Describe(TypeBuilder<MeshExtrudeCollider>& type) {
    type.Field("extrudeHeight", &MeshExtrudeCollider::_extrudeHeight)
        .Field("visualizeCollider", &MeshExtrudeCollider::_visualizeCollider)
        .Field("savedMesh", &MeshExtrudeCollider::_savedMesh)
        .Field(
            "simplificationTolerance", [](const MeshExtrudeCollider& self) { return self._simplificationTolerance; },
            [](MeshExtrudeCollider& self, float tolerance) {
                if (tolerance < 0) throw std::invalid_argument("The tolerance must not be negative");
                self._simplificationTolerance = tolerance;
            })
        .Field("invertNormals", &MeshExtrudeCollider::_invertNormals)
        .Method("ApplySavedMesh", &MeshExtrudeCollider::ApplySavedMesh);
}

std::string MeshExtrudeCollider::SaveExtrudedMesh(const Mesh& source) {
    const Ref<Mesh> walls = CreateExtrudedMesh(source, _extrudeHeight);
    std::string name = fmt::format("{}/{}Collider", SAVE_PATH, Name());

    Engine::JsonWriter json;
    json.BeginObject();
    json.Key("type");
    json.Text("Mesh");
    json.Key("vertices");
    json.BeginArray();
    for (const Vec3& vertex : walls->Vertices()) json.Floats(std::array{vertex.x, vertex.y, vertex.z});
    json.EndArray();
    json.Key("triangles");
    json.BeginArray();
    for (const int index : walls->Triangles()) json.Integer(index);
    json.EndArray();
    json.EndObject();
    const std::filesystem::path file = Engine::Application::Current().ContentFolder() / (name + ".json");
    std::filesystem::create_directories(file.parent_path());
    Engine::Files::WriteAtomically(file, json.Result());

    walls->SetName(name);
    _savedMesh = walls;
    return name;
}

void MeshExtrudeCollider::ApplySavedMesh() {
    if (_savedMesh) ApplyMesh(_savedMesh);
}

void MeshExtrudeCollider::ApplyMesh(Ref<Mesh> mesh) {
    _meshCollider = GetComponent<Engine::MeshCollider>();
    if (!_meshCollider) _meshCollider = &GetSceneObject().AddComponent<Engine::MeshCollider>();
    _meshCollider->SetSharedMesh(mesh);
    UpdateVisualizer(mesh);
}

void MeshExtrudeCollider::UpdateVisualizer(Ref<Mesh> extruded) {
    if (_visualizer) {
        // Out of sight and out of reach now; it is gone by the end of the frame.
        _visualizer->SetActive(false);
        Destroy(*_visualizer);
        _visualizer = nullptr;
    }
    if (!_visualizeCollider) return;

    SceneObject& overlay = SceneObject::Create("ColliderVisualizer", &GetTransform());
    overlay.GetTransform().SetLocalPosition(Vec3(0));
    overlay.GetTransform().SetLocalRotation(Quat());
    overlay.GetTransform().SetLocalScale(Vec3(1));
    auto& renderer = overlay.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(extruded);
    renderer.SetCastsShadow(false);

    static const Engine::PropertyId surface("_Surface");
    static const Engine::PropertyId blend("_Blend");
    static const Engine::PropertyId alphaClip("_AlphaClip");
    static const Engine::PropertyId zWrite("_ZWrite");
    Engine::Material& material = renderer.GetMaterial();
    material.SetFloat(surface, 1);
    material.SetFloat(blend, 0);
    material.SetFloat(alphaClip, 0);
    material.SetFloat(zWrite, 0);
    material.SetColor(Color{0, 0, 1, 0.5f});
    material.SetRenderQueue(Engine::Material::TRANSPARENT_QUEUE);
    _visualizer = &overlay;
}

Ref<Mesh> MeshExtrudeCollider::CreateExtrudedMesh(const Mesh& source, float height) const {
    // The edges that only one triangle has, in the order in which they are first met.
    std::unordered_map<Edge, int, EdgeComparer, EdgeComparer> counts;
    std::vector<Edge> order;
    const std::vector<int>& triangles = source.Triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (const auto& [from, to] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 0}}) {
            const Edge edge(triangles[t + from], triangles[t + to]);
            const auto [place, isNew] = counts.try_emplace(edge, 0);
            if (isNew) order.push_back(edge);
            ++place->second;
        }
    }
    std::vector<Edge> boundary;
    for (const Edge& edge : order) {
        if (counts.at(edge) == 1) boundary.push_back(edge);
    }

    const Vec3 rise(0, height, 0);
    Mesh::Data walls;
    for (const std::vector<int>& path : CreatePaths(boundary)) {
        std::vector<Vec3> points;
        points.reserve(path.size());
        for (const int index : path) points.push_back(source.Vertices()[index]);
        points = SimplifyPath(points, _simplificationTolerance);

        for (std::size_t i = 0, n = points.size(); i < n; ++i) {
            const Vec3& a = points[i];
            const Vec3& b = points[(i + 1) % n];
            const int s = static_cast<int>(walls.vertices.size());
            walls.vertices.insert(walls.vertices.end(), {a, b, a + rise, b + rise});
            if (_invertNormals) {
                walls.triangles.insert(walls.triangles.end(), {s, s + 2, s + 1, s + 2, s + 3, s + 1});
            } else {
                walls.triangles.insert(walls.triangles.end(), {s, s + 1, s + 2, s + 2, s + 1, s + 3});
            }
        }
    }
    return &Engine::Resources::Create<Mesh>(std::move(walls));
}

std::vector<std::vector<int>> MeshExtrudeCollider::CreatePaths(const std::vector<Edge>& edges) {
    // Each vertex's neighbours, the vertices in the order in which they first appear.
    std::unordered_map<int, std::size_t> slots;
    std::vector<std::pair<int, std::vector<int>>> adjacency;
    const auto neighbours = [&](int vertex) -> std::vector<int>& {
        const auto [place, isNew] = slots.try_emplace(vertex, adjacency.size());
        if (isNew) adjacency.emplace_back(vertex, std::vector<int>());
        return adjacency[place->second].second;
    };
    for (const Edge& edge : edges) {
        neighbours(edge.v1);
        neighbours(edge.v2);
        neighbours(edge.v1).push_back(edge.v2);
        neighbours(edge.v2).push_back(edge.v1);
    }

    std::vector<std::vector<int>> paths;
    std::unordered_set<int> visited;
    for (const auto& [start, unused] : adjacency) {
        if (!visited.insert(start).second) continue;
        std::vector<int> path{start};
        for (;;) {
            const std::vector<int>& next = adjacency[slots.at(path.back())].second;
            const auto found = std::ranges::find_if(next, [&](int vertex) { return !visited.contains(vertex); });
            if (found == next.end()) break;
            visited.insert(*found);
            path.push_back(*found);
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Vec3> MeshExtrudeCollider::SimplifyPath(const std::vector<Vec3>& points, float tolerance) {
    if (points.size() < 3) return points;

    float farthest = 0;
    std::size_t split = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const float distance = PointLineDistance(points[i], points.front(), points.back());
        if (distance > farthest) {
            farthest = distance;
            split = i;
        }
    }
    if (farthest <= tolerance) return {points.front(), points.back()};

    std::vector<Vec3> result =
        SimplifyPath({points.begin(), points.begin() + static_cast<std::ptrdiff_t>(split) + 1}, tolerance);
    result.pop_back();
    const std::vector<Vec3> rest =
        SimplifyPath({points.begin() + static_cast<std::ptrdiff_t>(split), points.end()}, tolerance);
    result.insert(result.end(), rest.begin(), rest.end());
    return result;
}

float MeshExtrudeCollider::PointLineDistance(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd) {
    const Vec3 line = lineEnd - lineStart;
    const float length = glm::length(line);
    if (length < std::numeric_limits<float>::denorm_min()) return glm::distance(point, lineStart);
    const Vec3 direction = line / length;
    const float along = std::clamp(glm::dot(point - lineStart, direction), 0.0f, length);
    return glm::distance(point, lineStart + direction * along);
}

}  // namespace Samples
