/*
 * Scatters the pieces of a chewed-up body: each is spawned at the controller's own position, set
 * up, and then sent in a single jump to a random point close by.
 */
#include "gameplay/world/LootMeatController.h"

#include "engine/animation/Tween.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ViewPool.h"
#include "frame/common/VectorExtensions.h"

namespace Managements::Gameplay {

void LootMeatController::Describe(TypeBuilder<LootMeatController>& type) {
    type.Field("_collectableTemplate", &LootMeatController::_collectableTemplate);
}

void LootMeatController::SeparateBodyParts(int bodyPartCount, const Services::Abstraction::IEnemy& enemy) {
    using Common::Extensions::VectorExtensions::ToVectorXZ;

    const Vec3 origin = GetTransform().Position();
    for (int i = 0; i < bodyPartCount; ++i) {
        const Vec3 wanted = origin + ToVectorXZ(Random::InsideUnitSphere() * SEPARATION_RADIUS);
        // When sampling finds no ground within the radius, the piece lands on the random point
        // itself.
        const Vec3 landing =
            Engine::NavMesh::SamplePosition(wanted, SAMPLE_RADIUS, enemy.Navigator().AreaMask()).value_or(wanted);
        const Quat rotation = Math::Euler({0, Random::Range(0, 360), 0});

        Collectable& item = *Engine::ViewPool::Spawn(_collectableTemplate, origin, rotation);
        // The controller's own Initialize has to come before this, since the provider pointer is
        // null until then.
        item.Initialize(*_serviceProvider);
        item.Setup();
        Engine::Tweens::Jump(item.GetTransform(), landing, JUMP_POWER, 1, JUMP_DURATION);
    }
}

}  // namespace Managements::Gameplay
