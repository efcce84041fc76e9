#include "gameplay/GameplayTypes.h"

namespace Managements {

void RegisterGameplayTypes() {}

}  // namespace Managements
