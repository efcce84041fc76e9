#pragma once

namespace UI {

/// Lets content name this layer's components and assets.
void RegisterUiTypes();

}  // namespace UI
