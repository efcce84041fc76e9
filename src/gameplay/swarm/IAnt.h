#pragma once

#include "engine/Prelude.h"

namespace Managements::Gameplay::Swarm {
class AntBody;
}

namespace Services::Core::Gameplay::Swarm {
struct SwarmStats;
}

namespace Services::Abstraction::Ant {

/// The leader or a follower, as its enemies see it.
class IAnt {
public:
    using AntBody = Managements::Gameplay::Swarm::AntBody;
    using SwarmStats = Core::Gameplay::Swarm::SwarmStats;

    virtual ~IAnt() = default;

    virtual const SwarmStats& SwarmData() const = 0;
    virtual Vec3 Position() const = 0;
    /// Where enemies aim.
    virtual Vec3 AttackPosition() const = 0;
    /// Null before the first `SetBody`.
    virtual Ref<AntBody> GetAntBody() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsLeader() const = 0;
    virtual void TakeDamage(float damage) = 0;
    /// Replaces the body by a copy of that template.
    virtual void SetBody(Ref<AntBody> bodyTemplate) = 0;
};

}  // namespace Services::Abstraction::Ant
