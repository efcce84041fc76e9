#pragma once

#include <string_view>

#include "engine/Prelude.h"

namespace Playtest {

/// The object of the screen on top of the stack; null if none is open.
Ref<SceneObject> TopScreen();

/// The first active object of that name on or below `root`, in the order of the tree; null if there is none.
Ref<SceneObject> FindControl(SceneObject& root, std::string_view name);

/// Whether a tap in its middle would reach it, and it is a button that would answer.
bool CanTap(const SceneObject& control);

/// The buttons on or below `root` that a tap would reach and that would answer, in the order of the tree.
std::vector<Ref<SceneObject>> TappableButtons(SceneObject& root);

}  // namespace Playtest
