/*
 * Holds an agent's position and its way in one Detour corridor, a run of polygons that starts with
 * the one it stands on. `Place` has to succeed first, since the goal and movement calls use
 * `_mesh` unchecked. `SetGoal` tries a straight line and then a search, and both hand their
 * polygons to `Follow`. `NextLeg` keeps its result in `_leg` until `Follow` or `MoveBy` drops it.
 */
#include "engine/navigation/Route.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/Navigation.h"

namespace Engine {

namespace {

constexpr float PLACING_REACH = 4;     ///< An agent further than this from the mesh is off it.
constexpr float CORNER_REACH = 0.02f;  ///< A corner this near has been passed.

}  // namespace

Route::Route() {
    if (!_corridor.init(BakedMesh::MAX_PATH + 1)) throw std::bad_alloc();
}

bool Route::IsOutOfDate(int areaMask) const {
    const BakedMesh* current = Navigation::Get().CurrentMesh;
    // The revision tells of a change within the same mesh, which comparing pointers would miss.
    return current != _mesh || areaMask != _areaMask || (current != nullptr && current->Revision() != _revision);
}

void Route::Place(const Vec3& position, int areaMask) {
    // Taken out first, or `SetGoal` below would find the goal unchanged and return without a new
    // way. If no start is found, the goal stays dropped.
    const std::optional<Vec3> goal = std::exchange(_goal, std::nullopt);
    _mesh = Navigation::Get().CurrentMesh;
    _revision = _mesh ? _mesh->Revision() : 0;
    _areaMask = areaMask;
    const std::optional<MeshPoint> start = _mesh ? _mesh->Nearest(position, PLACING_REACH, areaMask) : std::nullopt;
    _isPlaced = start.has_value();
    if (!start) return;
    _corridor.reset(start->polygon, &start->position.x);
    _unreachable = 0;
    if (goal) SetGoal(*goal);
}

void Route::ClearGoal() {
    if (!std::exchange(_goal, std::nullopt)) return;
    const MeshPoint start = Start();
    _corridor.reset(start.polygon, &start.position.x);
    _unreachable = 0;
}

Vec3 Route::Position() const { return glm::make_vec3(_corridor.getPos()); }

Vec3 Route::End() const { return glm::make_vec3(_corridor.getTarget()); }

bool Route::SetGoal(const Vec3& goal) {
    if (_goal == goal) return true;
    if (!GoStraightTo(goal)) {
        // The goal may lie off the mesh or out of sight. Up to here nothing has changed, so
        // failing leaves the old way intact.
        const std::optional<MeshPoint> nearest = _mesh->Nearest(goal, BakedMesh::FAR, _areaMask);
        if (!nearest) return false;
        FindWayTo(*nearest);
    }
    // The point as asked for, not the one on the mesh, so that asking again for the same point
    // ends at the comparison above.
    _goal = goal;
    return true;
}

const Route::Leg& Route::NextLeg() {
    if (_leg) return *_leg;
    const Vec3 position = Position();
    // A polygon is convex, so within a single one the way is a straight line.
    if (_corridor.getPathCount() == 1) return _leg.emplace(Leg{End(), glm::distance(position, End())});

    Leg leg{End()};
    Vec3 previous = position;
    for (const Vec3& corner : _mesh->Corners(position, End(), Polygons())) {
        // Corners start with the position itself. With corners 0, 0.01, 3 and 5 metres along a
        // line, the first two are passed over, the leg aims at 3, and 5 remain.
        if (leg.remaining < CORNER_REACH) leg.corner = corner;
        leg.remaining += glm::distance(std::exchange(previous, corner), corner);
    }
    return _leg.emplace(leg);
}

void Route::MoveBy(const Vec3& offset) {
    const dtPolyRef polygon = _corridor.getFirstPoly();
    const Vec3 wanted = Position() + offset;
    _corridor.movePosition(&wanted.x, _mesh->Query(), _mesh->Filter(_areaMask));
    _leg.reset();
    if (_corridor.getFirstPoly() == polygon) return;

    // The search knows only the middles of edges, and a jostled agent strays: look for a short cut now and then.
    if (!_goal) {
        // Without a goal the corridor would otherwise keep trailing back to where the agent was
        // placed.
        const MeshPoint start = Start();
        _corridor.reset(start.polygon, &start.position.x);
    } else if (const std::span corners = _mesh->Corners(Position(), End(), Polygons()); corners.size() > 2) {
        // Corner 0 is the agent, 1 the next turn and 2 the point beyond it, so seeing 2 cuts out
        // the turn. With two corners the way is already straight.
        _corridor.optimizePathVisibility(&corners[2].x, glm::distance(Position(), corners[2]), _mesh->Query(),
                                         _mesh->Filter(_areaMask));
    }
}

std::span<const dtPolyRef> Route::Polygons() const {
    return {_corridor.getPath(), static_cast<std::size_t>(_corridor.getPathCount())};
}

bool Route::GoStraightTo(const Vec3& goal) {
    const std::span polygons = _mesh->Straight(Start(), goal, _areaMask);
    if (polygons.empty()) return false;
    Follow(polygons, goal);
    _unreachable = 0;
    // Has to follow `Follow`, which empties `_leg`.
    _leg = {End(), glm::distance(Position(), End())};
    return true;
}

void Route::FindWayTo(const MeshPoint& goal) {
    // While the goal stays within the corridor, or in the same polygon out of reach, the old way still holds.
    const dtPolyRef last = goal.polygon == _unreachable ? _corridor.getLastPoly() : goal.polygon;
    std::span polygons = Polygons();
    std::array<dtPolyRef, BakedMesh::MAX_PATH + 1> kept;
    if (const auto end = std::ranges::find(polygons, last); end != polygons.end()) {
        // Copied, because the span views the corridor's own buffer, which `Follow` is about to
        // overwrite. From A B C D, a goal in C keeps A B C.
        polygons = {kept.begin(), std::copy(polygons.begin(), end + 1, kept.begin())};
    } else {
        polygons = _mesh->Search(Start(), goal, _areaMask);
    }
    if (polygons.empty()) return;
    _unreachable = polygons.back() != goal.polygon ? goal.polygon : 0;
    Follow(polygons, goal.position);
}

void Route::Follow(std::span<const dtPolyRef> polygons, const Vec3& goal) {
    // If the way stops short, this is the point of its last polygon that is closest to the goal.
    const Vec3 end = _mesh->ClosestOn(polygons.back(), goal);
    _corridor.setCorridor(&end.x, polygons.data(), std::min<int>(std::ssize(polygons), BakedMesh::MAX_PATH));
    _leg.reset();
}

}  // namespace Engine
