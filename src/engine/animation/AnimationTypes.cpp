/*
 * Makes the animation component and its clip asset known by type.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"

namespace Engine {

void RegisterAnimationTypes() { RegisterTypes<Animation, AnimationClip>(); }

}  // namespace Engine
