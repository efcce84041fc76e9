#pragma once

#include "gameplay/enemies/NpcNavigator.h"
#include "gameplay/statemachine/IStateMachine.h"
#include "gameplay/swarm/Nest.h"
#include "gameplay/swarm/SwarmNames.h"
#include "gameplay/swarm/follower/FollowerShareData.h"

namespace Managements::Gameplay::Swarm::Follower {

using Services::Data::AntStat::FollowerShareData;

/// A follower, as its states and transitions see it.
class IAntFollowerShare : public Systems::StateMachine::Abstraction::IStateMachineShare {
public:
    virtual bool SearchForItem() const = 0;
    virtual const SwarmStats& SwarmData() const = 0;
    virtual const FollowerShareData& GetFollowerShareData() const = 0;
    virtual float Scale() const = 0;
    /// Whether it runs circles around its enemy in place of biting it.
    virtual bool HaveRotateToEnemy() const = 0;
    virtual Vec3 SlotPosition() const = 0;
    virtual float RemainingDistance() const = 0;
    /// What it fights or chews, or null.
    virtual Ref<IEnemy> Enemy() const = 0;
    virtual Vec3 Position() const = 0;
    virtual Ref<NpcNavigator> Agent() const = 0;
    /// Where it stands to fight, from the enemy's position.
    virtual Vec3 EnemyOffset() const = 0;
    virtual Ref<Collectable> CarriedItem() const = 0;
    virtual void SetCarriedItem(Ref<Collectable> item) = 0;
    /// The item that it has reserved, for as long as that is there to be taken; else null.
    virtual Ref<Collectable> TargetCollectableItem() const = 0;
    virtual Ref<Transform> CarryPoint() const = 0;
    virtual Ref<Nest> TargetNest() const = 0;
    virtual IAudioEffect& AudioEffect() const = 0;

    virtual void SetDestination(const Vec3& point) = 0;
    /// One frame's turn on the ground plane.
    virtual void RotateToPoint(const Vec3& point) = 0;
    /// Lets go of the item that it carries, and of the one that it has reserved.
    virtual void DropItems() = 0;
    virtual void PlayAttackAnimation(bool isOn) = 0;
    virtual void DropToNest(Nest& nest) = 0;
    /// Takes the reserved item.
    virtual void PickUp() = 0;
    virtual void PlayBiteAnimation(bool isOn) = 0;
    /// Reserves the item, so that no other ant goes for it; null only releases the one before.
    virtual void SetCollectable(Ref<Collectable> item) = 0;
    virtual void SetSpeedFactor(float factor) = 0;
    virtual void AttackToEnemy() = 0;
};

}  // namespace Managements::Gameplay::Swarm::Follower
