#include "resources/ResourceTypes.h"

namespace Korvane::ResourceDomain {

void RegisterResourceTypes() {}

}  // namespace Korvane::ResourceDomain
