#include "gameplay/swarm/AntBody.h"

namespace Managements::Gameplay::Swarm {

void AntBody::Describe(TypeBuilder<AntBody>& type) { type.Field("CarryPoint", &AntBody::_carryPoint); }

}  // namespace Managements::Gameplay::Swarm
