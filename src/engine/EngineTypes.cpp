#include "engine/EngineTypes.h"

#include "engine/render/Sprite.h"

namespace Engine {

void RegisterEngineTypes() { RegisterTypes<Sprite>(); }

}  // namespace Engine
