#include "gameplay/enemies/EnemyData.h"

namespace Services::Data {

namespace {

// Bounds on what sizes the crowd's grid, the physics queries and the loot that a death drops: far beyond any enemy
// that the garden could hold, and far short of what would exhaust memory.
constexpr float MOST_SCALE = 20;
constexpr float MOST_RADIUS = 50;  ///< Metres, before the scale.
constexpr int MOST_MEAT = 500;

}  // namespace

void EnemyData::Describe(TypeBuilder<EnemyData>& type) {
    type.Field("ID", &EnemyData::_id)
        .Field("Category", &EnemyData::_category)
        .Field("MaxHealth", &EnemyData::_maxHealth)
        .Field("AttackDamage", &EnemyData::_attackDamage)
        .Field("AttackDelay", &EnemyData::_attackDelay)
        .Field("attackRadius", &EnemyData::_attackRadius, 0.0f, MOST_RADIUS)
        .Field("detectionRadius", &EnemyData::_detectionRadius, 0.0f, MOST_RADIUS)
        .Field("chaseEscapeRadius", &EnemyData::_chaseEscapeRadius, 0.0f, MOST_RADIUS)
        .Field("moveRadius", &EnemyData::_moveRadius, 0.0f, MOST_RADIUS)
        .Field("ScaleFactor", &EnemyData::_scaleFactor, 0.0f, MOST_SCALE)
        .Field("MoveSpeed", &EnemyData::_moveSpeed)
        .Field("ChaseEscapeSpeed", &EnemyData::_chaseEscapeSpeed)
        .Field("RestTime", &EnemyData::_restTime)
        .Field("RotationSpeed", &EnemyData::_rotationSpeed)
        .Field("XpReward", &EnemyData::_xpReward)
        .Field("DnaReward", &EnemyData::_dnaReward)
        .Field("DamagePoints", &EnemyData::_damagePoints)
        .Field("MeatCount", &EnemyData::_meatCount, 0, MOST_MEAT);
}

}  // namespace Services::Data
