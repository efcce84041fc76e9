#pragma once

namespace Devtools {

/// Lets development scenes name this layer's components.
void RegisterDevtoolsTypes();

}  // namespace Devtools
