/*
 * Drops or replaces the height of positions, so that they can be compared and measured in the
 * plane. In a Vec2 made here, y holds the world's z.
 */
#pragma once

#include "engine/Prelude.h"

/// Vectors on the ground plane, x-z.
namespace Common::Extensions::VectorExtensions {

inline Vec2 ToVector2XZ(const Vec3& vector) { return {vector.x, vector.z}; }
inline Vec3 ToVector3XZ(Vec2 vector, float y = 0) { return {vector.x, y, vector.y}; }
inline Vec3 ToVectorXZ(const Vec3& vector, float y = 0) { return {vector.x, y, vector.z}; }

inline bool ApproximatelyXZ(const Vec3& a, const Vec3& b) {
    return Math::Approximately(a.x, b.x) && Math::Approximately(a.z, b.z);
}
inline bool Approximately(const Vec3& a, const Vec3& b) {
    return ApproximatelyXZ(a, b) && Math::Approximately(a.y, b.y);
}

// Height has no influence: {0, 5, 0} and {3, 9, 4} are 5 apart.
inline float DistanceXZ(const Vec3& a, const Vec3& b) { return glm::distance(ToVector2XZ(a), ToVector2XZ(b)); }

}  // namespace Common::Extensions::VectorExtensions
