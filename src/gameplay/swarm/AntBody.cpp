/*
 * Binds the body's animator, carry point and hit flash controller to the names under which content
 * sets them.
 */
#include "gameplay/swarm/AntBody.h"

#include "engine/animation/Animator.h"

namespace Managements::Gameplay::Swarm {

void AntBody::Describe(TypeBuilder<AntBody>& type) {
    type.Field("Animator", &AntBody::_animator)
        .Field("CarryPoint", &AntBody::_carryPoint)
        .Field("HitFlashController", &AntBody::_hitFlashController);
}

}  // namespace Managements::Gameplay::Swarm
