#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace Engine::Physics {

/// Fills `results` with the colliders on those layers that touch the sphere, triggers included, and returns how many it
/// wrote. Character controllers come first and the rest nearest first, so a full buffer loses what matters least.
int OverlapSphere(const Vec3& center, float radius, std::span<Ref<Collider>> results, LayerMask layers);

}  // namespace Engine::Physics
