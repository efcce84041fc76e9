#pragma once

#include "frame/Prelude.h"
#include "gameplay/enemies/IEnemyData.h"
#include "gameplay/enemies/INpcAnimator.h"
#include "gameplay/enemies/INpcNavigator.h"
#include "gameplay/statemachine/IStateMachine.h"

namespace Engine {
class Collider;
}

namespace Common::Enums {

/// Prey flees, a hunter chases and strikes.
enum class EEnemyType { Passive, Aggressive };

enum class EEnemyState { None, Patrol, Chase, Escape, Attack };

}  // namespace Common::Enums

namespace Services::Abstraction {

namespace Ant {
class IAnt;
}

/// A creature that the swarm hunts: alive, then a body to chew, then gone.
class IEnemy : public Systems::StateMachine::Abstraction::IStateMachineShare {
public:
    virtual Common::Enums::EEnemyType Type() const = 0;
    virtual const IEnemyData& Data() const = 0;
    virtual Common::Enums::EEnemyState CurrentState() const = 0;
    virtual Vec3 Position() const = 0;
    virtual Quat Rotation() const = 0;
    /// Its home point.
    virtual Vec3 InitialPosition() const = 0;
    /// Where it was last sent.
    virtual Vec3 TargetPosition() const = 0;
    virtual INpcNavigator& Navigator() const = 0;
    virtual INpcAnimator& Animator() const = 0;
    /// The ant that it reacts to, or null.
    virtual Ref<Ant::IAnt> TargetAnt() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual bool IsDead() const = 0;
    /// Whether its body has been chewed up.
    virtual bool IsBitten() const = 0;
    virtual Engine::Collider& GetCollider() const = 0;
    /// Of the ring on which followers stand around it.
    virtual float Radius() const = 0;
    virtual EArea Area() const = 0;
    virtual Transform& GetTransform() const = 0;
    virtual bool IsBoss() const = 0;
    /// A boss hits harder for each time that its kind was beaten.
    virtual float AttackDamage() const = 0;

    /// Only the leader's blows make it flash.
    virtual void TakeDamage(float damage, bool byLeader) = 0;
    /// No further from its home point than its state allows.
    virtual void MoveTo(const Vec3& destination) = 0;
    /// One frame's turn on the ground plane.
    virtual void RotateTo(const Vec3& target) = 0;
    virtual void SetState(Common::Enums::EEnemyState newState) = 0;
    /// Chewers call it in every frame or physics step for as long as they chew.
    virtual void TakeBite() = 0;
};

}  // namespace Services::Abstraction
