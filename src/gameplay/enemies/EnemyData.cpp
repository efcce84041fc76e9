#include "gameplay/enemies/EnemyData.h"

namespace Services::Data {

namespace {

// Bounds on what sizes the crowd's grid, the physics queries and the loot that a death drops: far beyond any enemy
// that the garden could hold, and far short of what would exhaust memory.
// An enemy's size also has to play: one smaller than the least lies dead too small for the swarm to chew, and at 3.5
// the first area's queen, whose territory grows with her, holds the nest and the first mission's meat against a swarm
// of the first rank. An ant's reach and the garden do not grow with it.
constexpr float LEAST_SCALE = 0.3f;
constexpr float MOST_SCALE = 3;
constexpr float MOST_RADIUS = 50;  ///< Metres, before the scale.
constexpr int MOST_MEAT = 500;
/// A boss's health and blows grow by a fifth of these for each time it has been beaten, and must still fit an int.
constexpr int MOST_STRENGTH = 10'000'000;

}  // namespace

void EnemyData::Describe(TypeBuilder<EnemyData>& type) {
    using Engine::Above;
    using Engine::NO_LIMIT;
    // The kind is known by its ID to missions, the registry and saves; a body of no health would never die.
    type.Field("ID", &EnemyData::_id, Engine::NOT_EMPTY)
        .Field("Category", &EnemyData::_category)
        .Field("MaxHealth", &EnemyData::_maxHealth, 1, MOST_STRENGTH)
        .Field("AttackDamage", &EnemyData::_attackDamage, 0, MOST_STRENGTH)
        .Field("AttackDelay", &EnemyData::_attackDelay, 0.0f, NO_LIMIT<float>)
        .Field("attackRadius", &EnemyData::_attackRadius, 0.0f, MOST_RADIUS)
        .Field("detectionRadius", &EnemyData::_detectionRadius, 0.0f, MOST_RADIUS)
        .Field("chaseEscapeRadius", &EnemyData::_chaseEscapeRadius, 0.0f, MOST_RADIUS)
        .Field("moveRadius", &EnemyData::_moveRadius, 0.0f, MOST_RADIUS)
        .Field("ScaleFactor", &EnemyData::_scaleFactor, LEAST_SCALE, MOST_SCALE)
        .Field("MoveSpeed", &EnemyData::_moveSpeed, 0.0f, NO_LIMIT<float>)
        .Field("ChaseEscapeSpeed", &EnemyData::_chaseEscapeSpeed, 0.0f, NO_LIMIT<float>)
        .Field("RestTime", &EnemyData::_restTime, 0.0f, NO_LIMIT<float>)
        .Field("RotationSpeed", &EnemyData::_rotationSpeed, 0.0f, NO_LIMIT<float>)
        .Field("XpReward", &EnemyData::_xpReward, 0, NO_LIMIT<int>)
        .Field("DnaReward", &EnemyData::_dnaReward, 0, NO_LIMIT<int>)
        .Field("DamagePoints", &EnemyData::_damagePoints, 0, NO_LIMIT<int>)
        .Field("MeatCount", &EnemyData::_meatCount, 0, MOST_MEAT);
}

}  // namespace Services::Data
