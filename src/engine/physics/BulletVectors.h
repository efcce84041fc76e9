/*
 * Converts vectors between the engine's type and Bullet's, component by component, without
 * changing axes or scale.
 */
#pragma once

// Private to this folder.

#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace Engine::Physics {

inline btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

}  // namespace Engine::Physics
