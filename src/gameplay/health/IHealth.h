#pragma once

namespace Services::Abstraction {

class IHealth {
public:
    virtual ~IHealth() = default;

    virtual void TakeDamage(int amount, bool hitFlash) = 0;
    /// Also fills a living creature up to the new maximum. The dead stay dead.
    virtual void UpgradeMaxHealth(int newMax) = 0;
    virtual int CurrentHealth() const = 0;
    virtual int MaxHealth() const = 0;
};

}  // namespace Services::Abstraction
