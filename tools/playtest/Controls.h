#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Prelude.h"

namespace Playtest {

/// The object of the screen on top of the stack; null if none is open.
Ref<SceneObject> TopScreen();

/// The first active object of that name on or below `root`, in the order of the tree; null if there is none.
Ref<SceneObject> FindControl(SceneObject& root, std::string_view name);

/// Every active object of that name on or below `root`, in the order of the tree.
std::vector<Ref<SceneObject>> FindControls(SceneObject& root, std::string_view name);

/// Whether a tap in its middle would reach it, and it is a button that would answer.
bool CanTap(const SceneObject& control);

/// The buttons on or below `root` that a tap would reach and that would answer, in the order of the tree.
std::vector<Ref<SceneObject>> TappableButtons(SceneObject& root);

/// What a screen tutorial's arrow points at.
struct TutorialFocus {
    Vec2 point;        ///< The middle of the nearest button that a tap would reach, or else the arrow's own point.
    std::string name;  ///< Of that button, or empty.
};

/// While a screen tutorial's arrow is shown, what it points at. The game's class is looked up by its name, so that a
/// game without screen tutorials needs none.
std::optional<TutorialFocus> TutorialArrowFocus();

}  // namespace Playtest
