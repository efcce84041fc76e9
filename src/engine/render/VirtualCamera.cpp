#include "engine/render/VirtualCamera.h"

#include "engine/animation/Ease.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine {

/// The virtual cameras and brains that are enabled.
struct CameraBrain::Rig final : Subsystem {
    static Rig& Get() { return Application::System<Rig>(); }

    Rig() { Application::Current().Schedule(Phase::Cameras, {this, &Rig::Move}); }

    void Move() {
        for (VirtualCamera* camera : cameras) camera->Track(Time::DeltaTime());
        for (CameraBrain* brain : brains) {
            brain->Choose(cameras);
            brain->Blend(Time::DeltaTime());
        }
    }

    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
};

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type) {
    type.Field("followOffset", &CameraFollow::_followOffset)
        .Field("damping", &CameraFollow::_damping)
        .Field("lookOffset", &CameraFollow::_lookOffset);
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::_priority)
        .Field("follow", &VirtualCamera::_follow)
        .Field("lookAt", &VirtualCamera::_lookAt);
}

void VirtualCamera::SetFollow(Ref<Transform> target) {
    if (std::exchange(_follow, target).Get() == target.Get()) return;
    _trackedPoint.reset();
    ++_shot;
}

void VirtualCamera::SetLookAt(Ref<Transform> target) {
    if (std::exchange(_lookAt, target).Get() != target.Get()) ++_shot;
}

void VirtualCamera::OnEnable() {
    _trackedPoint.reset();
    CameraBrain::Rig::Get().cameras.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(CameraBrain::Rig::Get().cameras, this); }

void VirtualCamera::Track(float seconds) {
    constexpr float lagLeftAfterDamping = 0.01f;
    Vec3 lag;
    const Ref<CameraFollow> body = GetComponent<CameraFollow>();
    if (_follow && body) {
        const Vec3 target = _follow->Position();
        if (_trackedPoint && body->Damping() > 0) {
            lag = (*_trackedPoint - target) * std::pow(lagLeftAfterDamping, seconds / body->Damping());
        }
        _trackedPoint = target + lag;
        GetTransform().SetPosition(*_trackedPoint + body->FollowOffset());
    }
    // The aim lags as much as the body, so that the view does not swing when the target moves sideways.
    if (_lookAt) GetTransform().LookAt(_lookAt->Position() + lag + (body ? body->LookOffset() : Vec3()));
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.Field("defaultBlendTime", &CameraBrain::_defaultBlendTime);
}

void CameraBrain::OnEnable() { Rig::Get().brains.push_back(this); }

void CameraBrain::OnDisable() {
    std::erase(Rig::Get().brains, this);
    _shots.clear();
}

void CameraBrain::Choose(std::span<VirtualCamera* const> cameras) {
    const VirtualCamera* live = LiveCamera();
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (best == nullptr || camera->_priority > best->_priority ||
            (camera == live && camera->_priority == best->_priority)) {
            best = camera;
        }
    }
    if (best == nullptr || (best == live && best->_shot == _shots.back().number)) return;

    const bool isOpeningShot = best == live && !IsBlending() && !_shots.back().hasTarget;
    if (isOpeningShot) _shots.clear();
    _shots.push_back({best, best->_shot, _defaultBlendTime, 0, best->_follow || best->_lookAt});
}

void CameraBrain::Blend(float seconds) {
    if (_shots.empty()) return;
    Vec3 position;
    Quat rotation;
    std::ptrdiff_t firstShown = 0;
    for (std::ptrdiff_t i = 0; i < std::ssize(_shots); ++i) {
        Shot& shot = _shots[i];
        if (shot.camera && shot.camera->_shot == shot.number) {
            shot.position = shot.camera->GetTransform().Position();
            shot.rotation = shot.camera->GetTransform().Rotation();
        }
        shot.age += seconds;
        if (i == 0 || shot.age >= shot.blendTime) {
            firstShown = i;
            position = shot.position;
            rotation = shot.rotation;
        } else {
            const float weight = Evaluate(Ease::InOutSine, shot.age / shot.blendTime);
            position = Math::Lerp(position, shot.position, weight);
            rotation = glm::slerp(rotation, shot.rotation, weight);
        }
    }
    _shots.erase(_shots.begin(), _shots.begin() + firstShown);
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
}

}  // namespace Engine
