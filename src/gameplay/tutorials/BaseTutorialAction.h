#pragma once

#include "frame/Prelude.h"

namespace Managements::Gameplay::Tutorial {

/// Something that happens as a mission completes. `Initialize` starts it.
class BaseTutorialAction : public Asset, public IInitializable {};

}  // namespace Managements::Gameplay::Tutorial
