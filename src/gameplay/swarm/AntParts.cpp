/*
 * Holds the steps that ants share for wearing a body, growing, turning and showing an attack
 * effect. The functions keep no state: the caller passes in its body reference, transforms and
 * services. Bodies come from the view pool and go back to it.
 */
#include "gameplay/swarm/AntParts.h"

#include "engine/animation/Tween.h"
#include "gameplay/health/PooledEffect.h"

namespace Managements::Gameplay::Swarm::AntParts {

namespace {

constexpr float ATTACK_PARTICLE_SECONDS = 1;

constexpr float GROWTH_STEP_SECONDS = 0.5f;  ///< The pause, the growth and the bounce each take this long.
constexpr float GROWTH_BOUNCE = 0.2f;

}  // namespace

bool ReplaceBody(Ref<AntBody>& body, Ref<AntBody> bodyTemplate, Transform& meshRoot, AntAnimator& animator,
                 NpcHealth& health) {
    if (!bodyTemplate) {
        Log::Error("AntBody template is null, cannot set body.");
        return false;
    }
    // The old body has to go before the spawn, because RemoveBody also despawns the first child
    // under the root, which could then be the new body.
    RemoveBody(body, meshRoot);
    body = Engine::ViewPool::Spawn(bodyTemplate, meshRoot);
    body->GetTransform().SetLocalPosition({});
    body->GetTransform().SetLocalRotation({});
    animator.SetAnimator(body->GetAnimator());
    health.SetHitController(body->GetHitFlashController());
    return true;
}

void RemoveBody(Ref<AntBody>& body, Transform& meshRoot) {
    if (body) Engine::ViewPool::Despawn(*body);
    if (meshRoot.ChildCount() > 0) Engine::ViewPool::Despawn(meshRoot.GetChild(0));
    body = nullptr;
}

void GrowTo(Transform& ant, float size) {
    namespace Tweens = Engine::Tweens;
    // An earlier growth may still be waiting or running and would fight over the same scale.
    Tweens::Kill(ant);
    const auto bounce = [&ant] { Tweens::PunchScale(ant, Vec3(GROWTH_BOUNCE), GROWTH_STEP_SECONDS, 1, 2); };
    // The pause ends at 0.5 s, the growth at 1 s and the bounce at 1.5 s.
    Tweens::Scale(ant, Vec3(size), GROWTH_STEP_SECONDS).SetDelay(GROWTH_STEP_SECONDS).OnComplete({&ant, bounce});
}

void Turn(Transform& ant, const Vec3& direction, float degreesPerSecond) {
    // Scaled by the frame time so that the pace does not depend on frame rate: 360 degrees per
    // second over 0.02 s allows 7.2 degrees.
    const float degrees = degreesPerSecond * Time::DeltaTime();
    ant.SetRotation(Math::RotateTowards(ant.Rotation(), Math::LookRotation(direction), degrees));
}

void PlayAttackParticle(IPool& pool, ITaskRunner& taskRunner, const Vec3& position) {
    PlayPooledEffect(pool, taskRunner, "AttackParticle", position, ATTACK_PARTICLE_SECONDS);
}

}  // namespace Managements::Gameplay::Swarm::AntParts
