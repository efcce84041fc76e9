#pragma once

#include "engine/Prelude.h"
#include "engine/navigation/NavMesh.h"

namespace Playtest {

/// A thumb on the virtual stick, which steers the leader. It is a finger of its own, so that another can tap while it
/// steers. It sends pointer events and leaves the stepping to its caller.
class Stick {
public:
    /// Holds it over that way on the ground; the zero vector lets go of it.
    void Push(const Vec3& direction);
    /// Pushes it along the navigation mesh, from `from` towards `goal`.
    void SteerAlong(const Vec3& from, const Vec3& goal);
    bool IsHeld() const { return _isHeld; }
    /// Whether a thumb put down now would land on the stick, and not on a screen or a control over it.
    static bool CanPress();

private:
    bool _isHeld = false;
    Engine::NavMeshPath _path;  ///< Kept, so that steering allocates nothing in a frame that is counted.
};

}  // namespace Playtest
