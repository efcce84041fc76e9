#pragma once

// Private to this folder.

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

/// A point of the mesh, and the polygon that it is on.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons of a level, and the searches on them. A span that a search returns is valid until the next.
class BakedMesh final : public Object {
public:
    static constexpr int MAX_PATH = 256;  ///< In polygons.
    static constexpr float FAR = 32;      ///< How far off the mesh the end of a path may be asked for.

    /// Polygons that have the same areas and lie under the same obstacles. A polygon's area number is its zone's index.
    struct Zone {
        unsigned short flags = 0;
        std::vector<Ref<NavMeshObstacle>> obstacles;
    };

    /// Takes over `data`, which Detour has made.
    BakedMesh(std::span<unsigned char> data, std::vector<std::string> areas, std::vector<Zone> zones);

    std::span<const std::string> Areas() const { return _areas; }
    /// Changes whenever polygons may have been switched on or off.
    int Revision() const { return _revision; }
    /// Switches off the polygons under the obstacles that are enabled, and the rest on.
    void ApplyObstacles();

    std::optional<MeshPoint> Nearest(const Vec3& point, float maxDistance, int areaMask);
    Vec3 ClosestOn(dtPolyRef polygon, const Vec3& point) const;
    /// The polygons under the straight line; none if it leaves the mesh.
    std::span<const dtPolyRef> Straight(const MeshPoint& from, const Vec3& to, int areaMask);
    /// The polygons on the way to `to`, or to as near to it as one can get.
    std::span<const dtPolyRef> Search(const MeshPoint& from, const MeshPoint& to, int areaMask);
    /// The shortest line through those polygons, with both its ends.
    std::span<const Vec3> Corners(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons);

    dtNavMeshQuery* Query() { return &_query; }
    /// Valid until it is asked for again.
    const dtQueryFilter* Filter(int areaMask);

private:
    std::vector<std::string> _areas;
    std::vector<Zone> _zones;
    int _revision = 0;
    dtNavMesh _polygons;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::array<dtPolyRef, MAX_PATH> _path{};
    std::array<Vec3, MAX_PATH> _corners;
};

}  // namespace Engine
