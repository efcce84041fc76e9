#pragma once

namespace UI {

/// The HUD, and the merge, stat upgrade and settings screens that it opens.
void RegisterHudTypes();

}  // namespace UI
