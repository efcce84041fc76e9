#include "engine/EngineTypes.h"

namespace Engine {

void RegisterEngineTypes() {}

}  // namespace Engine
