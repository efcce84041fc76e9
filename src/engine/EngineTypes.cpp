#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/render/Sprite.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterTypes<Sprite>();
    RegisterCanvasTypes();
    RegisterAnimationTypes();
}

}  // namespace Engine
