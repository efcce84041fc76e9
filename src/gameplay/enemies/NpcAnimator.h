#pragma once

#include "engine/Prelude.h"
#include "engine/animation/AnimatorGraph.h"
#include "gameplay/enemies/INpcAnimator.h"

namespace Engine {
class Animator;
}

namespace Managements::Gameplay {

/// Turns an enemy's actions into its animator's parameters. Without an animator it does nothing.
class NpcAnimator final : public Component, public Services::Abstraction::INpcAnimator {
public:
    static void Describe(TypeBuilder<NpcAnimator>& type);

    void Move(float normalizedSpeed, float realtimeSpeed) override;
    void Idle() override;
    void Attack() override;
    void ResetAttack() override;
    void Die() override;
    void ResetAnimator() override;
    void SetEnable(bool isEnable) override;

private:
    static constexpr Engine::AnimatorId MoveSpeedFloat = "MoveSpeed";
    static constexpr Engine::AnimatorId MoveMultiplierFloat = "MoveMultiplier";
    static constexpr Engine::AnimatorId AttackTrigger = "Attack";
    static constexpr Engine::AnimatorId DieTrigger = "Die";
    static constexpr Engine::AnimatorId ResetTrigger = "Reset";

    Ref<Engine::Animator> _animator;
    float _baseSpeed = 1;  ///< The ground speed that the walk clip fits at its normal rate.
};

}  // namespace Managements::Gameplay
