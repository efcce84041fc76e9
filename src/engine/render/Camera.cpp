/*
 * Turns a camera's pose and lens into matrices and screen points, and keeps the enabled cameras in
 * the order in which they were enabled, so that Main can take the last. The aspect is read from
 * Screen at each call, so a resized window needs no update here.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

struct Cameras final : Subsystem {
    std::vector<Camera*> enabled;
};

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Field("nearPlane", &Camera::_nearPlane)
        .Field("farPlane", &Camera::_farPlane)
        .Field("backgroundColor", &Camera::_backgroundColor);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& enabled = Application::System<Cameras>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

void Camera::SetFieldOfView(float degrees) {
    if (degrees <= 0 || degrees >= 180) throw std::invalid_argument("a field of view lies between 0 and 180 degrees");
    _fieldOfView = degrees;
}

Mat4 Camera::WorldToClip() const {
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(_fieldOfView), Screen::Aspect(), _nearPlane, _farPlane);
    const Transform& eye = GetTransform();
    // The inverse of the camera's pose: first the move back, then the turn back. The conjugate
    // undoes a rotation only if the quaternion has unit length. The object's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
}

View Camera::GetView() const {
    const Mat4 worldToClip = WorldToClip();
    const Transform& eye = GetTransform();
    return {worldToClip, Frustum(worldToClip), eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    const Vec4 clip = WorldToClip() * Vec4(point, 1);
    if (clip.w == 0) return {};
    // Dividing by w gives -1 to 1 across the picture, so 0 lands at 270 of 540 pixels.
    return {(Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::Size(), clip.w};
}

float Camera::MetresPerPixel(float depth) const {
    // At a depth of 10 and 90 degrees the view is 20 high, so 1000 pixels cover 0.02 each.
    return 2 * depth * std::tan(glm::radians(_fieldOfView) / 2) / static_cast<float>(Screen::Height());
}

void Camera::OnEnable() { Application::System<Cameras>().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(Application::System<Cameras>().enabled, this); }

}  // namespace Engine
