#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine {

/// For tools: every class that content may name, in the order of their names.
std::vector<const TypeInfo*> RegisteredTypes();

}  // namespace Engine
