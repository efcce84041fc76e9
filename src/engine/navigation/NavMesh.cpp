/*
 * Answers area, point and path queries from whatever mesh `Navigation` holds at the moment of the
 * call, and keeps no state of its own. An area's name becomes an index, the index a mask bit, and
 * the mask limits what the point and path queries may use. A missing mesh is no error: each query
 * then gives its empty answer, save that "Walkable" is still area 0.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"

namespace Engine::NavMesh {

int GetAreaFromName(std::string_view name) {
    const BakedMesh* mesh = Navigation::Get().CurrentMesh;
    if (mesh == nullptr) return name == WALKABLE ? 0 : -1;
    const std::span areas = mesh->Areas();
    const auto area = std::ranges::find(areas, name);
    return area != areas.end() ? static_cast<int>(area - areas.begin()) : -1;
}

int MaskOf(std::string_view areaName) {
    const int area = GetAreaFromName(areaName);
    // Area 3 gives 8. The -1 of an unknown name must not reach the shift, which is undefined for
    // negative counts.
    return area >= 0 ? 1 << area : 0;
}

std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, int areaMask) {
    BakedMesh* mesh = Navigation::Get().CurrentMesh;
    const std::optional<MeshPoint> found = mesh != nullptr ? mesh->Nearest(point, maxDistance, areaMask) : std::nullopt;
    return found ? std::optional(found->position) : std::nullopt;
}

bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
    constexpr std::size_t usualCorners = 64;
    path.Corners.clear();
    path.Corners.reserve(usualCorners);
    BakedMesh* mesh = Navigation::Get().CurrentMesh;
    if (mesh == nullptr) return false;
    const std::optional<MeshPoint> start = mesh->Nearest(from, BakedMesh::FAR, areaMask);
    const std::optional<MeshPoint> end = mesh->Nearest(to, BakedMesh::FAR, areaMask);
    if (!start || !end) return false;

    std::span polygons = mesh->Straight(*start, end->position, areaMask);
    if (polygons.empty()) {
        polygons = mesh->Search(*start, *end, areaMask);
        // A search can end short of the goal. Here that counts as no path, whereas `Route` follows
        // it as far as it goes.
        if (polygons.empty() || polygons.back() != end->polygon) return false;
    }
    const std::span corners = mesh->Corners(start->position, end->position, polygons);
    path.Corners.assign(corners.begin(), corners.end());
    return true;
}

}  // namespace Engine::NavMesh
