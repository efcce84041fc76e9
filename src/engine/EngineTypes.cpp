#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterCanvasTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
}

}  // namespace Engine
