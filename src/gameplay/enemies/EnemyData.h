/*
 * Keeps the figures of one kind of enemy as an asset, filled through the fields registered in
 * Describe and only read through the getters. Radii are stored for a creature of scale 1 and
 * multiplied by the scale factor on reading, while speeds, health and damage come back as stored.
 */
#pragma once

#include "engine/Prelude.h"
#include "gameplay/enemies/IEnemyData.h"

namespace Services::Data {

class EnemyData final : public Asset, public Abstraction::IEnemyData {
public:
    static void Describe(TypeBuilder<EnemyData>& type);

    const std::string& ID() const override { return _id; }
    const std::string& Category() const override { return _category; }
    int MaxHealth() const override { return _maxHealth; }
    float MoveSpeed() const override { return _moveSpeed; }
    float ChaseEscapeSpeed() const override { return _chaseEscapeSpeed; }
    float RestTime() const override { return _restTime; }
    // A stored radius of 2 at a scale of 1.5 reads as 3. Callers must not apply the scale a second
    // time.
    float AttackRadius() const override { return _attackRadius * _scaleFactor; }
    float AttackDelay() const override { return _attackDelay; }
    float MoveRadius() const override { return _moveRadius * _scaleFactor; }
    float ChaseEscapeRadius() const override { return _chaseEscapeRadius * _scaleFactor; }
    float DetectionRadius() const override { return _detectionRadius * _scaleFactor; }
    int AttackDamage() const override { return _attackDamage; }
    float RotationSpeed() const override { return _rotationSpeed; }
    float ScaleFactor() const override { return _scaleFactor; }
    int DamagePoints() const override { return _damagePoints; }
    int MeatCount() const override { return _meatCount; }
    int XpReward() const override { return _xpReward; }
    int DnaReward() const override { return _dnaReward; }

private:
    std::string _id;
    std::string _category;
    // Describe demands at least 1, so this 0 stands only until the asset is filled.
    int _maxHealth = 0;
    int _attackDamage = 0;
    float _attackDelay = 0;
    float _attackRadius = 0;
    float _detectionRadius = 0;
    float _chaseEscapeRadius = 0;
    float _moveRadius = 0;
    // Starts at 1, which leaves the radii as stored.
    float _scaleFactor = 1;
    float _moveSpeed = 0;
    float _chaseEscapeSpeed = 0;
    float _restTime = 0;
    float _rotationSpeed = 0;
    int _xpReward = 0;
    int _dnaReward = 0;
    int _damagePoints = 0;
    int _meatCount = 0;
};

}  // namespace Services::Data
