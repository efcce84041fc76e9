#pragma once

#include <optional>
#include <string>

#include "frame/Prelude.h"

namespace Managements::Gameplay {
class Collectable;
}

namespace Services::Abstraction {

class IEnemy;

/// Where the things of the world are. They enter and remove themselves; a search that finds nothing gives null.
/// "Nearest" is nearest to the leader.
class ILocationService {
public:
    using Collectable = Managements::Gameplay::Collectable;

    virtual ~ILocationService() = default;

    virtual Ref<Transform> NestTransform() const = 0;
    virtual Ref<Transform> PlayerTransform() const = 0;
    /// Where a mission's reward flies from, on the HUD.
    virtual Ref<Transform> MissionUITransform() const = 0;
    virtual void SetMissionUITransform(Ref<Transform> transform) = 0;

    /// Among the living enemies of that kind in unlocked areas.
    virtual Ref<IEnemy> GetNearestEnemyById(const std::string& enemyID) const = 0;
    /// Among the items that are neither carried nor reserved.
    virtual Ref<Transform> GetNearestResource(EResource resourceType) const = 0;

    virtual void RegisterEnemy(const std::string& enemyId, Ref<IEnemy> enemy) = 0;
    virtual void RemoveEnemy(const std::string& enemyId, Ref<IEnemy> enemy) = 0;
    virtual void RegisterCollectable(Ref<Collectable> collectable) = 0;
    virtual void RemoveCollectable(Ref<Collectable> collectable) = 0;
    virtual void RegisterNest(Ref<Transform> nestTransform) = 0;
    /// Every nest that takes deliveries, the default one among them, registers itself; a destroyed one drops out.
    virtual void AddDeliveryNest(Ref<Transform> nestTransform) = 0;
    /// Of the active nests that the leader can walk to, the nearest on the ground; `NestTransform` when it can reach
    /// none or has not registered.
    virtual Ref<Transform> GetNearestNest() const = 0;
    virtual void RegisterPlayer(Ref<Transform> playerTransform) = 0;

    /// Of the unchewed bodies closer than `distance`, the one that died first.
    virtual Ref<IEnemy> GetNearestEnemyForBitting(const Vec3& leaderPosition, float distance) const = 0;
    /// The first item that is neither carried nor reserved, within a radius that is given squared; given `canTake`, the
    /// first of those that it accepts.
    virtual Ref<Collectable> FindCarryItem(const Vec3& position, float sqrDistance,
                                           const Delegate<bool(const Collectable&)>& canTake = nullptr) const = 0;
    virtual void AddBiteEnemy(Ref<IEnemy> enemy) = 0;
    virtual void RemoveBiteEnemy(Ref<IEnemy> enemy) = 0;
    /// Among the living bosses of unlocked areas.
    virtual std::optional<Vec3> GetNearestBoss() const = 0;
};

}  // namespace Services::Abstraction
