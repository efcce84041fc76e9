/*
 * Registers the concrete collider classes with the type system, in a single call.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    RegisterTypes<SphereCollider, CapsuleCollider, BoxCollider, MeshCollider, CharacterController>();
}

}  // namespace Engine
