#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// What a camera sees at one moment.
struct View {
    Mat4 worldToClip;
    Frustum frustum;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
};

/// A perspective view along its object's forward axis, which fills the screen. It needs no window.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The one that the world is drawn from: of those that are enabled, the last to have been. Null if there is none.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Shown where there is neither a thing nor a sky.
    Color BackgroundColor() const { return _backgroundColor; }

    Mat4 WorldToClip() const;
    View GetView() const;
    /// Pixels from the bottom left; z is the distance in front of the camera. A point behind it comes out mirrored.
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    /// The width that a pixel of the screen covers, that far in front of the camera.
    float MetresPerPixel(float depth) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 42;
    float _nearPlane = 0.5f;
    float _farPlane = 100;
    Color _backgroundColor{0, 0, 0, 1};
};

}  // namespace Engine
