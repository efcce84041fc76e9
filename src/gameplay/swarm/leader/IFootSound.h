/*
 * Takes the leader's character controller through SetData, which the leader calls after
 * Initialize, to accompany its movement with sound.
 */
#pragma once

#include "frame/Prelude.h"

namespace Engine {
class CharacterController;
}

namespace Managements::Gameplay::Swarm::Leader {

/// Plays the leader's footsteps.
class IFootSound : public IInitializable {
public:
    virtual void SetData(Ref<Engine::CharacterController> characterController) = 0;
};

}  // namespace Managements::Gameplay::Swarm::Leader
