#pragma once

#include <memory>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Route;

/// Walks its object over the navigation mesh, and keeps clear of other agents. If something else moves the object, the
/// agent goes on from the nearest point of the mesh. Disabling it drops its path.
class NavMeshAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Units per second. At 0 it is not pushed aside either.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Before scaling; the room that it takes in a crowd grows with its object.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int areaMask) { _areaMask = areaMask; }
    /// A stopped agent keeps its path, and stands firm.
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool isStopped) { _isStopped = isStopped; }
    /// Whether it turns its object the way it walks.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool updateRotation) { _updateRotation = updateRotation; }

    /// False while it is disabled, or far from any ground that its mask allows.
    bool IsOnNavMesh();
    /// Puts it on the mesh near `position`, at rest and without a path. False if there is no mesh near there.
    bool Warp(const Vec3& position);

    /// Heads for the nearest point to `destination` that it can reach. Cheap enough to call every frame.
    /// False, and nothing changes, if the agent is off the mesh or the destination is nowhere near it.
    bool SetDestination(const Vec3& destination);
    /// Where its path ends; without one, where it is.
    Vec3 Destination();
    /// True from `SetDestination` until `ResetPath`, also once it has arrived.
    bool HasPath();
    /// Paths are found within `SetDestination`, so none is ever pending.
    bool PathPending() const { return false; }
    /// Along the path; 0 without one.
    float RemainingDistance();
    void ResetPath();

    /// How it really moved in the last frame, per second.
    Vec3 Velocity() const { return _velocity; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    void PlaceAt(const Vec3& position);
    /// The velocity that it would like for this frame, were it alone.
    Vec3 Steer(float seconds);
    void Advance(const Vec3& velocity, float seconds);
    void Halt();

    float _speed = 3.5f;
    float _acceleration = 40;   ///< Units per second squared.
    float _angularSpeed = 720;  ///< Degrees per second.
    float _radius = 0.5f;
    int _priority = 0;  ///< It does not give way to agents of a lower one.
    int _areaMask = NavMesh::ALL_AREAS;
    bool _isStopped = false;
    bool _updateRotation = true;

    std::unique_ptr<Route> _route;
    Vec3 _lastPosition;  ///< Where it left its object, or last found it.
    Vec3 _steering;      ///< What `Steer` last came to.
    Vec3 _velocity;
};

}  // namespace Engine
