/*
 * Opens an area when the player reaches its level. Setup registers the area, takes its state from
 * the current level and then listens for level-ups. When the exact unlock level is reached, a
 * chain of callbacks can follow: camera flight, delay, animation, and at last the swap of locked
 * for unlocked objects. In other cases the swap is immediate. The state changes before any of
 * this, so IsUnlocked may be true while the gate still stands.
 */
#include "gameplay/world/AreaHandler.h"

#include "engine/animation/Animation.h"
#include "engine/canvas/Label.h"
#include "gameplay/swarm/camera/CameraManager.h"

namespace Managements::Gameplay {

namespace {

constexpr float FOCUS_DURATION = 2.5f;  ///< Seconds.

}  // namespace

void AreaText::Describe(TypeBuilder<AreaText>& type) { type.Field("_text", &AreaText::_text); }

void AreaText::SetText(int unlockLevel) { _text->SetText(fmt::format("Unlock At Level {}", unlockLevel)); }

void AreaHandler::Describe(TypeBuilder<AreaHandler>& type) {
    type.Field("_rewardInfo", &AreaHandler::_rewardInfo)
        .Field("_areaType", &AreaHandler::_areaType)
        .Field("_haveFocusCamera", &AreaHandler::_haveFocusCamera)
        .Field("_unlockLevel", &AreaHandler::_unlockLevel)
        .Field("_lockObjectsRoot", &AreaHandler::_lockObjectsRoot)
        .Field("_unlockObjectsRoot", &AreaHandler::_unlockObjectsRoot)
        .Field("_cameraTarget", &AreaHandler::_cameraTarget)
        .Field("_areaText", &AreaHandler::_areaText)
        .Field("_animation", &AreaHandler::_animation);
}

void AreaHandler::Initialize(IServiceProvider& services) {
    _progressService = services.GetService<Services::Abstraction::IProgressService>();
    _event = services.GetService<IEvent>();
    _taskRunner = services.GetService<ITaskRunner>();
    _cameraManager = services.GetService<Camera::CameraManager>();
    _analytic = services.GetService<IAnalytic>();
}

void AreaHandler::Setup() {
    _progressService->RegisterArea(_areaType, this);
    // State and visuals are set before listening, so an area that is already open at the start
    // appears open without a camera flight.
    ApplyLevel(_progressService->CurrentLevel());
    SetVisual();
    if (_areaText) _areaText->SetText(_unlockLevel);
    ListenToEvent(_event, EEventType::OnLevelUp, Bind(this, &AreaHandler::OnLevelUp));
}

// Moves only the camera; the area's state and objects stay as they are.
void AreaHandler::TestCameraFocus() { _cameraManager->FocusOnTarget(_cameraTarget); }

void AreaHandler::ApplyLevel(int level) {
    // With an unlock level of 5, level 4 gives neither, level 5 gives unlocked, and level 6 gives
    // unlocked and completed.
    _isUnlocked = level >= _unlockLevel;
    _isCompleted = level > _unlockLevel;
}

void AreaHandler::OnLevelUp(int level) {
    const bool wasUnlocked = _isUnlocked;
    ApplyLevel(level);
    // The step from unlocked to completed ends here, with its flag already updated, because the
    // visuals depend only on being unlocked.
    if (_isUnlocked == wasUnlocked) return;

    // The flight is for reaching the exact level. With an unlock level of 5, a jump from 4 to 6
    // swaps the objects at once.
    if (level == _unlockLevel && _haveFocusCamera && _cameraTarget) {
        Reveal();
    } else {
        SetVisual();
    }
}

void AreaHandler::Reveal() {
    BroadcastEvent(_event, EEventType::OnAreaUnlocked, Ref<IArea>(this));
    _cameraManager->FocusOnTarget(_cameraTarget, {this, &AreaHandler::OnFocusReached}, FOCUS_DURATION);
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::AreaUnlockKey(static_cast<int>(_areaType)));
}

void AreaHandler::OnFocusReached() {
    _taskRunner->StartDelayTask(UNLOCK_VISUAL_DELAY, {this, &AreaHandler::PlayUnlockAnimation});
}

void AreaHandler::PlayUnlockAnimation() {
    _animation->Play();
    // The swap waits for the length of the clip, so the locked objects stay active while it plays.
    _taskRunner->StartDelayTask(_animation->Clip()->Length(), {this, &AreaHandler::SetVisual});
}

// Either root may be absent. It reads the state when it runs, also when it runs as the delayed
// last step of the reveal.
void AreaHandler::SetVisual() {
    if (_lockObjectsRoot) _lockObjectsRoot->SetActive(!_isUnlocked);
    if (_unlockObjectsRoot) _unlockObjectsRoot->SetActive(_isUnlocked);
}

}  // namespace Managements::Gameplay
