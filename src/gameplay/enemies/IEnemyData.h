#pragma once

#include <string>

namespace Services::Abstraction {

/// The stats of one kind of enemy. Times are seconds; the radii already include `ScaleFactor`.
class IEnemyData {
public:
    virtual ~IEnemyData() = default;

    virtual const std::string& ID() const = 0;
    virtual const std::string& Category() const = 0;
    virtual int MaxHealth() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual float ChaseEscapeSpeed() const = 0;
    /// Between two patrol walks.
    virtual float RestTime() const = 0;
    virtual float AttackRadius() const = 0;
    /// Before the first blow; the blows after it are twice as far apart.
    virtual float AttackDelay() const = 0;
    /// Of the patrol, around the home point.
    virtual float MoveRadius() const = 0;
    /// Of the territory that no chase or flight leaves, around the home point.
    virtual float ChaseEscapeRadius() const = 0;
    virtual float DetectionRadius() const = 0;
    virtual int AttackDamage() const = 0;
    /// Degrees per second, while attacking.
    virtual float RotationSpeed() const = 0;
    virtual float ScaleFactor() const = 0;
    /// How many places there are around it for followers to attack from.
    virtual int DamagePoints() const = 0;
    virtual int MeatCount() const = 0;
    virtual int XpReward() const = 0;
    virtual int DnaReward() const = 0;
};

}  // namespace Services::Abstraction
