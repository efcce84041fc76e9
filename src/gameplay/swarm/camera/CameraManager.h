#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "frame/Prelude.h"
#include "gameplay/swarm/camera/CameraData.h"

namespace Engine {
class Camera;
class CameraFollow;
class VirtualCamera;
}  // namespace Engine

namespace Services::Abstraction::Swarm {
class ISwarmService;
}

namespace Managements::Camera {

class CameraFocusHandler;

/// Follows the leader from above and behind: further off at each rank, closer in a fight, closest at the leader's
/// death.
class CameraManager final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<CameraManager>& type);

    Ref<Engine::Camera> MainCamera() const { return _mainCamera; }

    void Initialize(IServiceProvider& services) override;
    void Setup(Ref<Transform> leader);

    /// Queues a shot of `target`. `onFocusEnd` is called once the camera is back on the leader. Times are in seconds.
    void FocusOnTarget(Ref<Transform> target, Action<> onFocusReached = nullptr,
                       std::optional<float> customDuration = std::nullopt,
                       std::optional<float> customBlend = std::nullopt, Action<> onFocusEnd = nullptr);

private:
    void ApplySwarmLevel();
    void OnAttackStateChanged(ELeaderAttackState state);
    void OnLeaderDie();
    void OnLeaderSpawn();
    void ZoomInDeadBody(bool isOn);
    void UpdateZoom();
    bool CanZoom() const { return _transposer && !_zoomInDeadBody && !_isDead; }
    void TweenHeight(float height);
    Vec3 OffsetAt(float height) const { return {0, height, -height * _angleCotangent}; }
    /// Sets the follow offset for that height, and aims the view ahead of the leader in proportion.
    void PlaceAt(float height);

    Ref<Engine::Camera> _mainCamera;
    Ref<Engine::VirtualCamera> _virtualCamera;
    Ref<CameraFocusHandler> _cameraFocusHandler;
    float _angle = 45;        ///< The pitch, in degrees.
    float _zoomSpeed = 0;     ///< The share of the way to the wanted height that it covers in a second.
    float _dieZoomSpeed = 0;  ///< The same while the leader is dead.
    /// How far ahead of the leader the middle of the view lies, as a share of the camera's height: the leader stands a
    /// little below the middle, clear of the HUD's top and of its buttons below.
    float _framing = 0;

    Ref<Engine::CameraFollow> _transposer;  ///< Without one there is no zoom.
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    IUpdateTask* _updateTask = nullptr;
    Ref<Services::Data::Camera::CameraData> _cameraData;
    Services::Data::Camera::CameraZoomData _cameraZoomData;
    Engine::Tween _heightTween;
    float _angleCotangent = 0;
    float _value = 0;  ///< The wanted height.
    float _currentZoomSpeed = 0;
    bool _isDead = false;
    bool _zoomInDeadBody = false;
};

}  // namespace Managements::Camera
