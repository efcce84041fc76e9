#pragma once

#include "engine/Prelude.h"

namespace Services::Abstraction {

class INpcNavigator {
public:
    virtual ~INpcNavigator() = default;

    /// The agent's own speed, which is somewhat more than was asked for.
    virtual float MaxSpeed() const = 0;
    virtual float AgentRadius() const = 0;
    virtual Vec3 Velocity() const = 0;
    virtual bool IsNavigating() const = 0;
    virtual int AreaMask() const = 0;

    /// Does nothing off the mesh, or if `target` is the last destination again.
    virtual void NavigateTo(const Vec3& target) = 0;
    /// Whether the rest of its path is shorter than its radius. False off the mesh.
    virtual bool IsReached() const = 0;
    /// Whether the last destination is within its radius on the ground plane, whatever the mesh allows.
    virtual bool IsReachedToFinalDestination() const = 0;
    virtual void SetSpeed(float speed) = 0;
    /// Leaves the agent enabled, but standing.
    virtual void ResetNavigator() = 0;
    virtual void SetAreaMask(int areaMask) = 0;
    virtual void SetRadius(float radius) = 0;
};

}  // namespace Services::Abstraction
