#include "services/ServiceTypes.h"

namespace Services {

void RegisterServiceTypes() {}

}  // namespace Services
