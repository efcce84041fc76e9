/*
 * Answers path queries on a one-tile Detour mesh and hides the polygons under enabled obstacles
 * from them. Searches write into shared arrays and set one shared filter, so a result has to be
 * used before the next search. `ApplyObstacles` raises the revision, by which callers can tell
 * that an earlier path may no longer hold.
 */
#include "engine/navigation/BakedMesh.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int MAX_SEARCH_NODES = 4096;

}  // namespace

BakedMesh::BakedMesh(std::span<unsigned char> data, std::vector<std::string> areas, std::vector<Zone> zones)
    : _areas(std::move(areas)), _zones(std::move(zones)) {
    // `DT_TILE_FREE_DATA` hands the block to `_polygons`. The query keeps a pointer to
    // `_polygons`, so the mesh is set up first.
    if (dtStatusFailed(_polygons.init(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA)) ||
        dtStatusFailed(_query.init(&_polygons, MAX_SEARCH_NODES))) {
        throw std::bad_alloc();
    }
}

void BakedMesh::ApplyObstacles() {
    const auto isEnabled = [](const NavMeshObstacle* obstacle) { return obstacle && obstacle->IsActiveAndEnabled(); };
    // Detour's public overload is the const one; the tile's `polys` still points at writable
    // polygons.
    const dtMeshTile& tile = *std::as_const(_polygons).getTile(0);
    for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
        const Zone& zone = _zones[polygon.getArea()];
        polygon.flags = std::ranges::any_of(zone.obstacles, isEnabled) ? 0 : zone.flags;
    }
    ++_revision;
}

std::optional<MeshPoint> BakedMesh::Nearest(const Vec3& point, float maxDistance, int areaMask) {
    // Most points are on the mesh or just off it, and a search costs by the ground that it covers.
    for (float reach = 0.5f;; reach *= 4) {
        // With a limit of 5 the boxes reach 0.5, 2 and 5.
        const Vec3 extents(std::min(reach, maxDistance));
        MeshPoint found;
        _query.findNearestPoly(&point.x, &extents.x, Filter(areaMask), &found.polygon, &found.position.x);
        // A box also holds points farther off than its half width, and then a nearer one may lie
        // outside it, so the search widens.
        if (found.polygon != 0 && glm::distance(found.position, point) <= extents.x) return found;
        if (!(reach < maxDistance)) return std::nullopt;
    }
}

Vec3 BakedMesh::ClosestOn(dtPolyRef polygon, const Vec3& point) const {
    Vec3 closest = point;
    _query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    return closest;
}

std::span<const dtPolyRef> BakedMesh::Straight(const MeshPoint& from, const Vec3& to, int areaMask) {
    dtRaycastHit hit{.path = _path.data(), .maxPath = MAX_PATH};
    const dtStatus status = _query.raycast(from.polygon, &from.position.x, &to.x, Filter(areaMask), 0, &hit);
    // Detour sets `t` past 1 when no wall is met. The exact comparison with `DT_SUCCESS` also
    // refuses a path cut short at `MAX_PATH`.
    return std::span(_path).first(status == DT_SUCCESS && hit.t > 1 ? hit.pathCount : 0);
}

std::span<const dtPolyRef> BakedMesh::Search(const MeshPoint& from, const MeshPoint& to, int areaMask) {
    int count = 0;
    _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, Filter(areaMask), _path.data(), &count,
                    MAX_PATH);
    return std::span(_path).first(count);
}

std::span<const Vec3> BakedMesh::Corners(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons) {
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &_corners[0].x, nullptr,
                            nullptr, &count, MAX_PATH);
    return std::span(_corners).first(count);
}

const dtQueryFilter* BakedMesh::Filter(int areaMask) {
    // The low 16 bits count, so a mask of -1 admits each area.
    _filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return &_filter;
}

}  // namespace Engine
