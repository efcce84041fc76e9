/*
 * Moves values towards targets and converts between rotations, angles and axes, without state of
 * its own; SmoothDamp keeps its motion in the caller's velocity. Rotations are read and built
 * through matrix columns, which are the turned right, up and forward axes.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace Engine::Math {

bool Approximately(float a, float b) {
    constexpr float smallest = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance is relative: near 1000 it is about 0.001. The tiny floor makes 0 equal to 0,
    // since 0 < 0 would fail.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallest);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target : Lerp(current, target, maxStep / distance);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    // A close fit to exp(-omega * deltaTime) that stays stable for long frames.
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    // With a maxSpeed of 10 and a smoothTime of 0.5, the spring is stretched by 5 units at most,
    // and goal becomes a nearer point on the way to the target.
    const Vec3 change = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = goal + (change + temp) * decay;

    // It never overshoots the target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vec3(0);
    }
    return result;
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Column 2 is the turned forward axis, whose y is minus the sine of the pitch. Its horizontal
    // length cannot be negative, so pitch stays within -90 and 90: a pitch of 120 comes back as 60
    // with yaw and roll turned by 180.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward the cross product vanishes, so a world axis stands in, less
    // its part along z. FORWARD replaces RIGHT when z itself lies close to RIGHT.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(RIGHT - z * z.x) : Normalized(FORWARD - z * z.z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cutoff
    // below keeps acos within its domain and makes angles under about 0.16 degrees read as 0.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 0.999999f ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine::Math
