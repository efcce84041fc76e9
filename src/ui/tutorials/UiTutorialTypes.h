/*
 * Declares the call that registers the UI tutorials' types.
 */
#pragma once

namespace Managements::Gameplay::Tutorial {

void RegisterUiTutorialTypes();

}  // namespace Managements::Gameplay::Tutorial
