#pragma once

#include "frame/container/ServiceCollection.h"

namespace Managements::Core::ServiceRegistrations {

using Korvane::DependencyInjection::Core::ServiceCollection;

/// Registers every service that the container creates. The order is that of their construction and initialisation.
void RegisterAll(ServiceCollection& services);

}  // namespace Managements::Core::ServiceRegistrations
