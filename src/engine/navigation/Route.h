#pragma once

// Private to this folder.

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/BakedMesh.h"

namespace Engine {

/// An agent's place on the mesh, and the corridor of polygons from there to its goal.
class Route {
public:
    /// The next stretch of the way.
    struct Leg {
        Vec3 corner;
        float remaining = 0;  ///< To the end of the whole path.
    };

    Route();

    bool IsOnMesh() const { return _isPlaced && _mesh; }
    /// Whether the mesh or the mask has changed since it was placed.
    bool IsOutOfDate(int areaMask) const;
    /// Goes to the nearest point of the current mesh, and finds the way to its goal from there.
    void Place(const Vec3& position, int areaMask);
    void ClearGoal();
    bool HasGoal() const { return _goal.has_value(); }

    // The rest is for a route that is on the mesh.
    Vec3 Position() const;
    Vec3 End() const;
    bool SetGoal(const Vec3& goal);
    const Leg& NextLeg();
    /// Slides along the edge of the mesh where that is in the way.
    void MoveBy(const Vec3& offset);

private:
    MeshPoint Start() const { return {_corridor.getFirstPoly(), Position()}; }
    std::span<const dtPolyRef> Polygons() const;
    bool GoStraightTo(const Vec3& goal);
    void FindWayTo(const MeshPoint& goal);
    void Follow(std::span<const dtPolyRef> polygons, const Vec3& goal);

    Ref<BakedMesh> _mesh;
    int _revision = 0;
    int _areaMask = 0;
    bool _isPlaced = false;
    dtPathCorridor _corridor;
    std::optional<Vec3> _goal;   ///< As it was asked for.
    dtPolyRef _unreachable = 0;  ///< The goal's polygon, if the corridor stops short of it.
    std::optional<Leg> _leg;     ///< Empty once it has to be worked out again.
};

}  // namespace Engine
