#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Keeps the `VirtualCamera` on its object at an offset from what that follows.
class CameraFollow final : public Component {
public:
    static void Describe(TypeBuilder<CameraFollow>& type);

    /// Along the world's axes.
    Vec3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(const Vec3& offset) { _followOffset = offset; }
    /// The seconds that it takes to make up nearly all of a lag behind the target.
    float Damping() const { return _damping; }
    /// Along the world's axes, from what the camera looks at to the point in the middle of the view: a target can so
    /// stand off the middle, where the picture has room round it.
    Vec3 LookOffset() const { return _lookOffset; }
    void SetLookOffset(const Vec3& offset) { _lookOffset = offset; }

private:
    Vec3 _followOffset{0, 10, -10};
    Vec3 _lookOffset{0, 0, 0};
    float _damping = 0;
};

/// A point of view that the real camera may take. Without targets it stays where it is.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The highest is live; among equals, the one that is live already.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    /// Following needs a `CameraFollow` on the same object.
    Ref<Transform> Follow() const { return _follow; }
    void SetFollow(Ref<Transform> target);
    Ref<Transform> LookAt() const { return _lookAt; }
    void SetLookAt(Ref<Transform> target);

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);

    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    std::optional<Vec3> _trackedPoint;  ///< Trails the followed target.
    int _shot = 0;                      ///< Changes with the targets.
};

/// Moves its object, the real camera, to the live virtual camera. When another becomes live, or the live one turns to
/// another target, it blends there from wherever it is, also in the middle of a blend.
class CameraBrain final : public Component {
public:
    static void Describe(TypeBuilder<CameraBrain>& type);

    /// In scaled seconds. A blend keeps the time that it began with.
    float DefaultBlendTime() const { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }

    Ref<VirtualCamera> LiveCamera() const { return _shots.empty() ? nullptr : _shots.back().camera; }
    bool IsBlending() const { return _shots.size() > 1; }

private:
    struct Rig;

    /// A virtual camera with one set of targets. Once the camera has others, the placement stays as it last was.
    struct Shot {
        Ref<VirtualCamera> camera;
        int number = 0;
        float blendTime = 0;
        float age = 0;
        bool hasTarget = false;
        Vec3 position;
        Quat rotation;
    };

    friend class VirtualCamera;

    void OnEnable() override;
    void OnDisable() override;
    void Choose(std::span<VirtualCamera* const> cameras);
    void Blend(float seconds);

    float _defaultBlendTime = 2;
    std::vector<Shot> _shots;  ///< Each fades in over all those before it.
};

}  // namespace Engine
