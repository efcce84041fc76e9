/*
 * Shows queued shots one after another by raising the priority of focus cameras over the player's,
 * then gives the view back. FocusOnTarget fills the queue and starts ShowShots if none is running;
 * a running one picks up new shots by itself. EndRun restores the priorities for both a finished
 * and a cancelled run.
 */
#include "gameplay/swarm/camera/CameraFocusHandler.h"

namespace Managements::Camera {

using Engine::VirtualCamera;
using Engine::WaitForSeconds;

namespace {

void Aim(VirtualCamera& camera, Ref<Transform> target, int priority) {
    camera.SetFollow(target);
    camera.SetLookAt(target);
    camera.SetPriority(priority);
}

}  // namespace

void CameraFocusHandler::Describe(TypeBuilder<CameraFocusHandler>& type) {
    type.Field("_playerCamera", &CameraFocusHandler::_playerCamera)
        .Field("_focusCameras", &CameraFocusHandler::_focusCameras)
        .Field("_cameraBrain", &CameraFocusHandler::_cameraBrain)
        .Field("_focusDuration", &CameraFocusHandler::_focusDuration)
        .Field("_transitionDelay", &CameraFocusHandler::_transitionDelay);
}

void CameraFocusHandler::FocusOnTarget(FocusTarget shot) {
    // Checked before queueing, since ShowShots takes the index modulo the number of cameras.
    if (_focusCameras.empty()) throw Engine::NullReferenceError("There is no focus camera");
    _focusQueue.push_back(std::move(shot));
    if (!_focusRoutine) _focusRoutine = _taskRunner->StartRoutineTask(ShowShots());
}

void CameraFocusHandler::CancelFocus() {
    if (_focusRoutine) _taskRunner->StopRoutineTask(_focusRoutine);
    _focusQueue.clear();
    EndRun();
}

Routine CameraFocusHandler::ShowShots() {
    _playerCamera->SetPriority(LOWEST_CAMERA_PRIORITY);
    std::vector<Action<>> endCallbacks;

    for (int index = 0; !_focusQueue.empty(); ++index) {
        const FocusTarget shot = std::move(_focusQueue.front());
        _focusQueue.pop_front();
        _cameraBrain->SetDefaultBlendTime(shot.CustomBlend);
        // Each shot outranks the one before. With two cameras the third shot reuses the first
        // camera, now at priority 3.
        Aim(*_focusCameras[index % _focusCameras.size()], shot.Target, index + 1);

        co_await WaitForSeconds(_transitionDelay);
        Log::Guard(shot.OnFocusReached);  // A callback that fails must not keep the camera from the player.
        // The hold starts after the delay: with a delay of 0.5 and a duration of 3, a shot takes
        // 3.5 s.
        co_await WaitForSeconds(shot.CustomDuration.value_or(_focusDuration));
        endCallbacks.push_back(shot.OnFocusEnd);
    }
    co_await WaitForSeconds(_transitionDelay);

    const float blendBack = _cameraBrain->DefaultBlendTime();
    EndRun();
    // The loop has already ended when a shot arrives during the last delay, so such a shot needs a
    // new run.
    if (!_focusQueue.empty()) _focusRoutine = _taskRunner->StartRoutineTask(ShowShots());
    co_await WaitForSeconds(blendBack);
    for (const Action<>& onFocusEnd : endCallbacks) Log::Guard(onFocusEnd);
}

void CameraFocusHandler::EndRun() {
    // Dropping the targets keeps idle cameras from following a shot's object.
    for (const Ref<VirtualCamera>& camera : _focusCameras) Aim(*camera, nullptr, LOWEST_CAMERA_PRIORITY);
    _playerCamera->SetPriority(HIGHEST_CAMERA_PRIORITY);
    _focusRoutine = {};
}

}  // namespace Managements::Camera
