#pragma once

#include "engine/Prelude.h"

namespace Engine {
class Animator;
}

namespace Managements::Gameplay::Swarm {

/// Drives the animator of whichever body an ant wears. Without one it does nothing, unless noted.
class AntAnimator final : public Component {
public:
    static void Describe(TypeBuilder<AntAnimator>& type);

    Ref<Engine::Animator> GetAnimator() const { return _animator; }
    void SetAnimator(Ref<Engine::Animator> animator) { _animator = animator; }

    /// Units per second.
    void Move(float speed);
    /// A type is from 0 to 1; a negative one is drawn at random.
    void Idle(float idleType);
    void Attack(bool attack, float attackType = 0);
    /// Chewing.
    void Bite(bool bite);
    void Die();
    void ResetAnimator();

    // These two need an animator.
    void SetAttackSpeed(float attackSpeed);
    void ReStartAttack();

private:
    Ref<Engine::Animator> _animator;
    float _baseSpeed = 1;  ///< The speed at which the walk plays at its own pace.
};

}  // namespace Managements::Gameplay::Swarm
