#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Keep one and use it again: it allocates only as it grows.
struct NavMeshPath {
    std::vector<Vec3> Corners;  ///< From the start to the end, both included.
};

/// Queries on the mesh of the level's `NavMeshSurface`; without one they find nothing.
/// An area mask has the bit `1 << index` for each area that may be used.
namespace NavMesh {

inline constexpr int ALL_AREAS = -1;
inline constexpr std::string_view WALKABLE = "Walkable";

/// -1 if there is no such area. "Walkable" is 0, and covers the whole mesh.
int GetAreaFromName(std::string_view name);
/// The mask of that one area; 0 if there is no such area.
int MaskOf(std::string_view areaName);

/// The nearest point of the mesh, if there is one within `maxDistance`.
std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, int areaMask = ALL_AREAS);

/// The way between the points of the mesh nearest to `from` and `to`. False, with no corners, if there is none.
bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);

}  // namespace NavMesh

}  // namespace Engine
