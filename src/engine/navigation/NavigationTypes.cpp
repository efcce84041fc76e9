/*
 * Registers the surface, the obstacle and the agent as component types in one call.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

void RegisterNavigationTypes() { RegisterTypes<NavMeshSurface, NavMeshObstacle, NavMeshAgent>(); }

}  // namespace Engine
