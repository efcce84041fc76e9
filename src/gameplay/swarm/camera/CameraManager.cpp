/*
 * Keeps the virtual camera on the leader and sets its height by the swarm's rank and by what the
 * leader is doing. The height moves in two ways: UpdateZoom eases it towards _value every frame,
 * and TweenHeight drives it over a fixed time. Events pick the target and the way. Initialize must
 * come before Setup, which needs the camera data and services fetched there. Focus shots are
 * passed on to the focus handler, if there is one.
 */
#include "gameplay/swarm/camera/CameraManager.h"

#include "engine/render/Camera.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/swarm/camera/CameraFocusHandler.h"
#include "resources/database/IVariableDatabase.h"

namespace Managements::Camera {

using Korvane::ResourceDomain::Abstraction::IVariableDatabase;
using Services::Abstraction::Swarm::ISwarmService;
using Services::Data::Camera::CameraData;

namespace {

// Shares of the rank's usual height.
constexpr float FIGHT_ZOOM = 0.8f;
constexpr float CHEWING_ZOOM = 0.5f;
constexpr float DEATH_ZOOM = 0.4f;

constexpr float ZOOM_TWEEN_SECONDS = 0.5f;

}  // namespace

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.Field("_mainCamera", &CameraManager::_mainCamera)
        .Field("_virtualCamera", &CameraManager::_virtualCamera)
        .Field("_cameraFocusHandler", &CameraManager::_cameraFocusHandler)
        .Field("_angle", &CameraManager::_angle)
        .Field("_zoomSpeed", &CameraManager::_zoomSpeed)
        .Field("_dieZoomSpeed", &CameraManager::_dieZoomSpeed)
        .Field("_framing", &CameraManager::_framing);
}

void CameraManager::Initialize(IServiceProvider& services) {
    if (_cameraFocusHandler) _cameraFocusHandler->Initialize(services);
    // May find nothing; UpdateZoom and ZoomInDeadBody test for that before they use it.
    _transposer = _virtualCamera->GetComponent<Engine::CameraFollow>();
    _swarmService = services.GetService<ISwarmService>();
    _updateTask = services.GetService<IUpdateTask>();
    _cameraData = services.GetService<IVariableDatabase>()->GetDataObject<CameraData>("CameraData");

    IEvent* event = services.GetService<IEvent>();
    ListenToEvent(event, EEventType::CheckAntsLevelUp, Bind(this, &CameraManager::ApplySwarmLevel));
    ListenToEvent(event, EEventType::OnLeaderAttackStateChanged, Bind(this, &CameraManager::OnAttackStateChanged));
    ListenToEvent(event, EEventType::OnLeaderDie, Bind(this, &CameraManager::OnLeaderDie));
    ListenToEvent(event, EEventType::OnLeaderSpawn, Bind(this, &CameraManager::OnLeaderSpawn));
    ListenToEvent(event, EEventType::ZoomInDeadBody, Bind(this, &CameraManager::ZoomInDeadBody));
}

void CameraManager::Setup(Ref<Transform> leader) {
    _virtualCamera->SetFollow(leader);
    _virtualCamera->SetLookAt(leader);
    // The angle is in degrees and must not be 0, whose tangent is 0. At 45 degrees the result is
    // 1, at 60 about 0.58.
    _angleCotangent = 1 / std::tan(glm::radians(_angle));
    ApplySwarmLevel();
    // Reads the height that ApplySwarmLevel has just worked out, so it has to follow that call.
    _value = _cameraZoomData.DefaultZoom;
    _currentZoomSpeed = _zoomSpeed;
    // Registered last, so that the first update finds its target and speed already set.
    _updateTask->RegisterUpdateTask({this, &CameraManager::UpdateZoom});
}

void CameraManager::FocusOnTarget(Ref<Transform> target, Action<> onFocusReached, std::optional<float> customDuration,
                                  std::optional<float> customBlend, Action<> onFocusEnd) {
    if (!_cameraFocusHandler) return;
    // An absent duration is passed on as absent, for the handler to use its own default, while an
    // absent blend is filled in here.
    _cameraFocusHandler->FocusOnTarget({target, std::move(onFocusReached), customDuration, std::move(onFocusEnd),
                                        customBlend.value_or(FocusTarget::USUAL_BLEND)});
}

void CameraManager::ApplySwarmLevel() {
    // Refreshed even when the camera may not zoom now, so that later events start from the new
    // rank's height. A default of 10 with 0.1 per rank gives 13 at rank 3.
    _cameraZoomData = _cameraData->GetCameraDataBuyLevel(_swarmService->GetHighestAntInGrids());
    if (CanZoom()) TweenHeight(_cameraZoomData.DefaultZoom);
}

void CameraManager::OnAttackStateChanged(ELeaderAttackState state) {
    if (!CanZoom()) return;
    // Attacking and biting lower the camera, and every other state brings it back: a usual height
    // of 10 becomes 8 and then 10 again.
    const bool isBusy = state == ELeaderAttackState::Attack || state == ELeaderAttackState::Biting;
    _value = _cameraZoomData.DefaultZoom * (isBusy ? FIGHT_ZOOM : 1);
    _currentZoomSpeed = _zoomSpeed;
}

// Does not ask CanZoom, so a death always sets its own target: a usual height of 10 becomes 4.
// OnLeaderSpawn puts the usual speed back.
void CameraManager::OnLeaderDie() {
    _currentZoomSpeed = _dieZoomSpeed;
    _isDead = true;
    _value = _cameraZoomData.DefaultZoom * DEATH_ZOOM;
}

void CameraManager::OnLeaderSpawn() {
    _isDead = false;
    _currentZoomSpeed = _zoomSpeed;

    // The leader is about to appear at the nest. Taking it as a new target makes the camera glide there.
    const Ref<Transform> leader = _virtualCamera->Follow();
    _virtualCamera->SetFollow(nullptr);
    _virtualCamera->SetFollow(leader);
}

void CameraManager::ZoomInDeadBody(bool isOn) {
    // While this is set UpdateZoom stands still, as it would otherwise pull the height towards
    // _value against the tween.
    _zoomInDeadBody = isOn;
    if (_transposer) TweenHeight(_cameraZoomData.DefaultZoom * (isOn ? CHEWING_ZOOM : 1));
}

void CameraManager::UpdateZoom() {
    if (_zoomInDeadBody || !_transposer) return;
    // Covers a share of the remaining gap, so the motion slows as it nears the target. At speed 3
    // a frame of 0.02 s covers 6 percent; the clamp makes a very long frame land on the target
    // instead of passing it.
    const float share = Math::Clamp01(Time::DeltaTime() * _currentZoomSpeed);
    const Vec3 offset = Math::Lerp(_transposer->FollowOffset(), OffsetAt(_value), share);
    _transposer->SetFollowOffset(offset);
    // Follows the eased height, not the target, so the framing shifts together with the zoom. A
    // height of 10 with a framing of 0.2 looks 2 units along z.
    _transposer->SetLookOffset({0, 0, offset.y * _framing});
}

void CameraManager::PlaceAt(float height) {
    _transposer->SetFollowOffset(OffsetAt(height));
    _transposer->SetLookOffset({0, 0, height * _framing});
}

void CameraManager::TweenHeight(float height) {
    // Only one tween may write the height at a time; a new one takes over from wherever the old
    // one had brought the camera.
    _heightTween.Kill();
    _heightTween = Engine::Tweens::Value(
        *this, [this] { return _transposer->FollowOffset().y; }, [this](float value) { PlaceAt(value); }, height,
        ZOOM_TWEEN_SECONDS);
}

}  // namespace Managements::Camera
