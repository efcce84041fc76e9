#include "gameplay/enemies/EnemyData.h"

namespace Services::Data {

void EnemyData::Describe(TypeBuilder<EnemyData>& type) {
    type.Field("ID", &EnemyData::_id)
        .Field("Category", &EnemyData::_category)
        .Field("MaxHealth", &EnemyData::_maxHealth)
        .Field("AttackDamage", &EnemyData::_attackDamage)
        .Field("AttackDelay", &EnemyData::_attackDelay)
        .Field("attackRadius", &EnemyData::_attackRadius)
        .Field("detectionRadius", &EnemyData::_detectionRadius)
        .Field("chaseEscapeRadius", &EnemyData::_chaseEscapeRadius)
        .Field("moveRadius", &EnemyData::_moveRadius)
        .Field("ScaleFactor", &EnemyData::_scaleFactor)
        .Field("MoveSpeed", &EnemyData::_moveSpeed)
        .Field("ChaseEscapeSpeed", &EnemyData::_chaseEscapeSpeed)
        .Field("RestTime", &EnemyData::_restTime)
        .Field("RotationSpeed", &EnemyData::_rotationSpeed)
        .Field("XpReward", &EnemyData::_xpReward)
        .Field("DnaReward", &EnemyData::_dnaReward)
        .Field("DamagePoints", &EnemyData::_damagePoints)
        .Field("MeatCount", &EnemyData::_meatCount);
}

}  // namespace Services::Data
