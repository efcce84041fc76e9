#pragma once

namespace Playtest {

/// Starts the game on the current application and steps its clock until the level has started. Throws if the game
/// quits first or has not started within `seconds`.
void LaunchToLevel(float seconds = 10);

}  // namespace Playtest
