/*
 * Turns ground triangles into a navigation mesh through Recast and packs it for Detour. The ground
 * is sampled into cells, shrunk by the agent's radius, marked where obstacles lie, and then traced
 * into regions, contours and polygons. The area number that Recast carries through these steps is
 * an index into `_zones`, so zones may be added but not moved or removed before `Pack` reads them.
 * Packing moves the lists into the result, which is why a `Baker` serves a single run.
 */
#include "engine/navigation/Bake.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <map>

#include "engine/render/Bounds.h"

namespace Engine {

namespace {

constexpr float CELL_HEIGHT = 0.05f;
constexpr int HEADROOM = 10;             ///< In cell heights.
constexpr int CLIMB = 4;                 ///< In cell heights.
constexpr int SMALLEST_ISLAND = 16;      ///< In cells.
constexpr int SMALLEST_REGION = 400;     ///< In cells; one that is smaller joins a neighbour.
constexpr float MAX_EDGE_ERROR = 1.1f;   ///< In cells.
constexpr float LONGEST_EDGE = 6;        ///< Long, thin polygons mislead the path search.
constexpr float MAX_CELLS = 16'000'000;  ///< More is a mistake in the content, and would take gigabytes.
constexpr std::size_t MAX_AREAS = 16;    ///< A polygon has so many flags.

void Require(bool condition, std::string_view failure) {
    if (!condition) throw ContentError(fmt::format("The navigation mesh cannot be baked: {}", failure));
}

// The deleter travels with the pointer, so what Recast allocated is released even when a later
// step throws.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*free)(T*)) {
    if (made == nullptr) throw std::bad_alloc();
    return {made, free};
}

/// The steps of one bake, and what they share.
class Baker {
public:
    explicit Baker(const BakeInput& input) : _input(input) {}

    std::unique_ptr<BakedMesh> Run() {
        const auto field = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        SampleGround(*field);
        // Rounded to whole cells: a radius of 0.6 with cells of 0.25 is 2.4, so 2 cells are taken
        // off and the mesh ends slightly nearer the edge than the radius.
        const int margin = static_cast<int>(std::round(_input.agentRadius / _input.cellSize));
        Require(rcErodeWalkableArea(&_context, margin, *field), "out of memory");
        // Erosion works inward from cells that are no ground. Obstacle cells remain ground, so
        // `CutIn` has to add the radius itself.
        for (const Ref<NavMeshObstacle>& obstacle : _input.obstacles) CutIn(*obstacle, *field);

        const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
        const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
        const int longestEdge = static_cast<int>(LONGEST_EDGE / _input.cellSize);
        // Each stage reads what the one before it left, so the order is fixed and the first
        // failure skips the rest.
        Require(rcBuildDistanceField(&_context, *field) &&
                    rcBuildRegions(&_context, *field, 0, SMALLEST_ISLAND, SMALLEST_REGION) &&
                    rcBuildContours(&_context, *field, MAX_EDGE_ERROR, longestEdge, *contours) &&
                    rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *polygons),
                "the ground is too intricate");
        return Pack(*polygons);
    }

private:
    unsigned char AddZone(BakedMesh::Zone zone) {
        // Detour keeps an area number in six bits. The test comes before the push, so the last
        // index given out is 63.
        Require(_zones.size() <= RC_WALKABLE_AREA, "there are too many sources and obstacles");
        _zones.push_back(std::move(zone));
        return static_cast<unsigned char>(_zones.size() - 1);
    }

    unsigned short FlagsOf(const std::string& area) {
        const auto index = std::ranges::find(_areas, area) - _areas.begin();
        if (index == std::ssize(_areas)) _areas.push_back(area);
        Require(_areas.size() <= MAX_AREAS, "there are too many areas");
        // Bit 0 is set for each area, so a mask with that bit admits them all: index 0 gives 1,
        // index 2 gives 1 | 4 = 5.
        return static_cast<unsigned short>(1 | 1 << index);
    }

    void SampleGround(rcCompactHeightfield& field) {
        Bounds bounds;
        for (const BakeInput::Ground& ground : _input.grounds) {
            for (const Vec3& corner : ground.triangles) bounds.Include(corner);
        }
        Require(!bounds.IsEmpty(), "there is no ground");
        auto [low, high] = bounds;
        const Vec3 cells = glm::ceil((high - low) / _input.cellSize);
        // Compared as floats, before the casts to int could overflow. Ground of 1000 by 1000 with
        // cells of 0.25 makes 4000 * 4000 = 16,000,000, which is already refused.
        Require(_input.cellSize > 0 && cells.x * cells.z < MAX_CELLS, "the cell size is too small");
        high.y += HEADROOM * CELL_HEIGHT;

        const auto samples = Own(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&_context, *samples, static_cast<int>(cells.x), static_cast<int>(cells.z), &low.x,
                                    &high.x, _input.cellSize, CELL_HEIGHT),
                "out of memory");
        for (const BakeInput::Ground& ground : _input.grounds) {
            // One zone for the whole ground, whatever the slope of its triangles. Where surfaces
            // within `CLIMB` of each other merge, Recast keeps the higher number, so the later
            // ground wins.
            const std::vector zones(ground.triangles.size() / 3, AddZone({FlagsOf(ground.area)}));
            if (zones.empty()) continue;
            Require(rcRasterizeTriangles(&_context, &ground.triangles[0].x, zones.data(),
                                         static_cast<int>(zones.size()), *samples, CLIMB),
                    "out of memory");
        }
        Require(rcBuildCompactHeightfield(&_context, HEADROOM, CLIMB, *samples, field), "out of memory");
    }

    /// Gives the cells under the obstacle zones of their own, so that they end up in polygons of their own.
    void CutIn(NavMeshObstacle& obstacle, rcCompactHeightfield& field) {
        const Transform& transform = obstacle.GetTransform();
        const Vec3 scale = glm::abs(transform.WorldScale());
        // Size 2 at scale 1.5 with radius 0.5 gives 2 * 1.5 * 0.5 + 0.5 = 2. The scale's sign is
        // dropped, or a mirrored obstacle would get a negative extent.
        const Vec2 half = obstacle.Size() * Vec2(scale.x, scale.z) * 0.5f + _input.agentRadius;
        const Vec3 center = transform.Position() - Vec3(field.bmin[0], 0, field.bmin[2]);
        const Quat toLocal = glm::conjugate(transform.Rotation());
        // The half diagonal reaches the corners at any rotation: halves of 3 and 4 give 5. Cells
        // of this square that the turned rectangle misses are skipped below.
        const glm::ivec3 first = glm::max((center - glm::length(half)) / field.cs, 0.0f);
        const glm::ivec3 last = (center + glm::length(half)) / field.cs;

        // From a zone to its twin that also lists this obstacle, so that like cells stay in one
        // zone. If obstacle A turned part of zone 1 into 2, then B turns 1 into 3 and 2 into 4,
        // which lists both.
        std::map<unsigned char, unsigned char> covered;
        const auto cover = [&](unsigned char& zone) {
            if (zone == RC_NULL_AREA) return;
            if (!covered.contains(zone)) {
                // `AddZone` takes its argument by value, since growing `_zones` may move the
                // element that is being copied.
                covered[zone] = AddZone(_zones[zone]);
                _zones.back().obstacles.emplace_back(obstacle);
            }
            zone = covered[zone];
        };
        for (int z = first.z; z <= std::min(last.z, field.height - 1); ++z) {
            for (int x = first.x; x <= std::min(last.x, field.width - 1); ++x) {
                const Vec3 local = toLocal * (Vec3((x + 0.5f) * field.cs, center.y, (z + 0.5f) * field.cs) - center);
                if (std::abs(local.x) > half.x || std::abs(local.z) > half.y) continue;
                const rcCompactCell& cell = field.cells[x + z * field.width];
                // A column may hold several floors, and each is marked, whatever the obstacle's
                // height.
                std::ranges::for_each(std::span(field.areas + cell.index, cell.count), cover);
            }
        }
    }

    std::unique_ptr<BakedMesh> Pack(rcPolyMesh& polygons) {
        // Recast leaves the flags at zero, which no filter lets through.
        for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = _zones[polygons.areas[i]].flags;
        dtNavMeshCreateParams params{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = polygons.flags,
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .walkableHeight = HEADROOM * CELL_HEIGHT,
                                     .walkableRadius = _input.agentRadius,
                                     .walkableClimb = CLIMB * CELL_HEIGHT,
                                     .cs = polygons.cs,
                                     .ch = polygons.ch,
                                     .buildBvTree = true};
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.bmin[1] -= CELL_HEIGHT;  // Sampling rounds heights up; this puts the lowest ground back where it is.

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size), "no ground is wide enough to walk on");
        return std::make_unique<BakedMesh>(std::span(data, size), std::move(_areas), std::move(_zones));
    }

    const BakeInput& _input;
    rcContext _context{false};
    std::vector<std::string> _areas{std::string(NavMesh::WALKABLE)};
    std::vector<BakedMesh::Zone> _zones{1};  ///< The first stands for no ground.
};

}  // namespace

std::unique_ptr<BakedMesh> Bake(const BakeInput& input) { return Baker(input).Run(); }

}  // namespace Engine
