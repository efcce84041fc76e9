#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The world is left-handed: x right, y up, z forward. Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

namespace Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class Vector>
float SqrLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <class Vector>
Vector ClampLength(const Vector& vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

/// Equal but for rounding.
bool Approximately(float a, float b);

/// Steps towards `target` without passing it.
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);
/// Glides towards `target` like a critically damped spring that settles in about `smoothTime` seconds, no faster than
/// `maxSpeed` units a second. `velocity` carries the motion from one call to the next.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);

/// Turns about z, then x, then y, by these angles in degrees.
Quat Euler(const Vec3& degrees);
/// The inverse of `Euler`; each angle is within -180 and 180.
Vec3 EulerAngles(const Quat& rotation);

/// The rotation whose forward axis lies along `forward`; the identity if that is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);
/// In degrees; 0 for rotations that differ only by rounding.
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace Math

}  // namespace Engine
