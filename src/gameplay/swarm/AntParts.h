#pragma once

#include "gameplay/swarm/AntAnimator.h"
#include "gameplay/swarm/AntBody.h"
#include "gameplay/swarm/SwarmNames.h"

/// What the leader and the followers do alike.
namespace Managements::Gameplay::Swarm::AntParts {

/// Seconds between two bites at an attack speed of 1.
inline constexpr float BASE_ATTACK_DURATION = 1.2667f;

/// Swaps `body` for a copy of the template, and connects that to the ant's animator and health.
/// Without a template it logs an error, changes nothing and returns false.
bool ReplaceBody(Ref<AntBody>& body, Ref<AntBody> bodyTemplate, Transform& meshRoot, AntAnimator& animator,
                 NpcHealth& health);
/// Also removes a body that was placed in the ant's template.
void RemoveBody(Ref<AntBody>& body, Transform& meshRoot);

/// Swells to the size of a new rank, with a bounce at the end.
void GrowTo(Transform& ant, float size);

/// One frame's turn towards `direction`.
void Turn(Transform& ant, const Vec3& direction, float degreesPerSecond);

void PlayAttackParticle(IPool& pool, ITaskRunner& taskRunner, const Vec3& position);

}  // namespace Managements::Gameplay::Swarm::AntParts
