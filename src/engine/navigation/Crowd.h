#pragma once

// Private to this folder.

#include <span>
#include <vector>

#include "engine/core/Application.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Engine {

/// Moves the agents, once a frame, and keeps them apart.
///
/// Agents are soft: each takes the velocity that best fits its own wish and, for every neighbour that it overlaps, a
/// wish to draw away from it that weighs more the deeper the overlap is. As that is a weighted mean and not a force, it
/// cannot overshoot however long the frame; and as it leaves sideways motion free, agents slip past each other.
class Crowd final : public Subsystem {
public:
    static Crowd& Get() { return Application::System<Crowd>(); }

    Crowd();

    void Add(NavMeshAgent& agent);
    void Remove(const NavMeshAgent& agent);

private:
    /// An agent that is on the mesh, for one frame.
    struct Body {
        Vec3 position;
        float radius;
        int priority;
        bool canMove;
        NavMeshAgent* agent;
        glm::ivec2 firstCell{};  ///< The grid's cell of the low corner of its square.
    };

    /// A cell of the grid that a body's square covers, with as much of the body as its neighbours need: the search
    /// reads a bucket's entries one after another, and never goes to the other bodies.
    struct Entry {
        glm::ivec2 cell;
        Vec2 position;  ///< On the ground plane.
        float radius;
        int priority;
        int body;
    };

    /// Where a cell lies in the square of the body of an entry. Two squares that share several cells meet in the
    /// first of them alone, the one at the larger of their low corners; so the search of a cell past a square's own
    /// low corner reads only the entries of the squares that begin at that cell's row or column. Within a bucket the
    /// entries go in this order, so that each search reads one run of them.
    enum Edge {
        LOW_X,     ///< The square begins at the cell's column, and below its row.
        CORNER,    ///< The square begins at the cell.
        LOW_Z,     ///< The square begins at the cell's row, and left of its column.
        INTERIOR,  ///< Neither.
        EDGE_COUNT
    };

    void Update();
    void Gather();
    void FillGrid();
    glm::ivec2 CellOf(const Vec3& point) const;
    std::size_t BucketOf(glm::ivec2 cell) const;
    /// Those of the squares that may meet `body`'s first in `cell`, of the cells of the bucket of `cell`.
    std::span<const Entry> EntriesOf(glm::ivec2 cell, const Body& body) const;
    Vec3 GiveWay(const Body& body, const Vec3& wish, float seconds) const;

    std::vector<NavMeshAgent*> _agents;
    std::vector<Body> _bodies;
    std::vector<Vec3> _velocities;  ///< Of each body; the last frame's until it has had its turn.
    /// Where each bucket's entries of each edge begin, and after the last, where they end. Cells side by side have
    /// buckets side by side, so that the few cells of one square are read together.
    std::vector<int> _buckets;
    std::vector<Entry> _entries;  ///< Bucket by bucket; within one, the later body first.
    int _bucketsAcross = 8;       ///< Powers of two, which only grow.
    int _bucketRows = 8;
    float _cellSize = 0;  ///< Metres; of this frame's grid.
};

}  // namespace Engine
