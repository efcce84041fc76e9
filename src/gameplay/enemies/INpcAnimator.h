#pragma once

namespace Services::Abstraction {

class INpcAnimator {
public:
    virtual ~INpcAnimator() = default;

    /// `normalizedSpeed` is 0 at rest and 1 in motion; `realtimeSpeed`, in units per second, paces the legs.
    virtual void Move(float normalizedSpeed, float realtimeSpeed) = 0;
    virtual void Idle() = 0;
    virtual void Attack() = 0;
    virtual void ResetAttack() = 0;
    virtual void Die() = 0;
    virtual void ResetAnimator() = 0;
    virtual void SetEnable(bool isEnable) = 0;
};

}  // namespace Services::Abstraction
