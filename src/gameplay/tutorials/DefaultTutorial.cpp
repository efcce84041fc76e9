/*
 * Points the player to a mission's target with an arrow, a path on the ground and a camera move,
 * each switched on separately for the start and for later steps. `Initialize` spawns the markers
 * hidden, the play methods reveal them through `Show`, and `OnTutorialDone` returns them to the
 * pool. The last target is remembered, so a click on the mission UI can show it again.
 */
#include "gameplay/tutorials/DefaultTutorial.h"

#include "engine/assets/Resources.h"
#include "engine/scene/ViewPool.h"

namespace Managements::Gameplay::Tutorial {

namespace ViewPool = Engine::ViewPool;

namespace {

/// Null if there is no such template.
template <class Marker>
Ref<Marker> SpawnMarker(std::string_view templateName) {
    const Ref<Marker> original = Engine::Resources::Load<Marker>(templateName);
    // The callers test the result, so a tutorial without the template still runs, only without
    // that marker.
    return original ? ViewPool::Spawn(original) : Ref<Marker>();
}

}  // namespace

void DefaultTutorial::Describe(TypeBuilder<DefaultTutorial>& type) {
    type.Field("_haveArrowOnStart", &DefaultTutorial::_haveArrowOnStart)
        .Field("_havePathOnStart", &DefaultTutorial::_havePathOnStart)
        .Field("_haveCameraOnStart", &DefaultTutorial::_haveCameraOnStart)
        .Field("_haveArrowOnStep", &DefaultTutorial::_haveArrowOnStep)
        .Field("_havePathOnStep", &DefaultTutorial::_havePathOnStep)
        .Field("_haveCameraOnStep", &DefaultTutorial::_haveCameraOnStep);
}

void DefaultTutorial::Initialize(IServiceProvider& services) {
    _event = services.GetService<IEvent>();
    _locationService = services.GetService<Services::Abstraction::ILocationService>();
    _cameraManager = services.GetService<Camera::CameraManager>();
    ListenToEvent(_event, EEventType::OnMissionUiClicked, Bind(this, &DefaultTutorial::Replay));

    // Spawned if either phase wants it, so a marker used only in later steps is ready from the
    // start.
    if (_haveArrowOnStart || _haveArrowOnStep) _tutorialArrow = SpawnMarker<TutorialArrow>("TutorialArrow");
    if (_tutorialArrow) _tutorialArrow->Hide();

    if (_havePathOnStart || _havePathOnStep) _tutorialPath = SpawnMarker<TutorialPathTemplate>("TutorialPathTemplate");
    if (_tutorialPath) {
        _tutorialPath->Initialize(services);
        _tutorialPath->Hide();
    }
}

void DefaultTutorial::PlayStartTutorial(Ref<Transform> target, Action<> findCurrentTarget) {
    _findCurrentTarget = std::move(findCurrentTarget);
    Show(target, _haveCameraOnStart, _haveArrowOnStart, _havePathOnStart);
}

void DefaultTutorial::PlayStepTutorial(Ref<Transform> target) {
    // Hidden before the flags are looked at: a marker from the start phase must not stay on the
    // old target when steps do not use it, or when there is no new target.
    if (_tutorialPath) _tutorialPath->Hide();
    if (_tutorialArrow) _tutorialArrow->Hide();
    Show(target, _haveCameraOnStep, _haveArrowOnStep, _havePathOnStep);
}

void DefaultTutorial::OnTutorialDone() {
    RemoveEventListener(_event, EEventType::OnMissionUiClicked, Bind(this, &DefaultTutorial::Replay));
    // `std::exchange` empties the reference as the marker goes back to the pool, so a second call,
    // or a late `Show`, does not touch an object that is no longer this tutorial's.
    if (_tutorialArrow) ViewPool::Despawn(*std::exchange(_tutorialArrow, nullptr));
    if (_tutorialPath) {
        _tutorialPath->Hide();
        ViewPool::Despawn(*std::exchange(_tutorialPath, nullptr));
    }
}

void DefaultTutorial::Replay() {
    // Runs before `_target` is read, so a target that the callback changes is the one shown. The
    // callback is the one given to `PlayStartTutorial`.
    _findCurrentTarget();
    if (_target && _tutorialPath) _tutorialPath->Hide();
    Show(_target, true, _haveArrowOnStart, _havePathOnStep);
}

void DefaultTutorial::Show(Ref<Transform> target, bool withCamera, bool withArrow, bool withPath) {
    // Without a target nothing changes, and `_target` keeps its earlier value for `Replay`.
    if (!target) return;
    _target = target;
    if (withCamera) _cameraManager->FocusOnTarget(target, nullptr, std::nullopt, CAMERA_BLEND);
    if (withArrow && _tutorialArrow) _tutorialArrow->Show(target);
    if (withPath && _tutorialPath) _tutorialPath->Show(_locationService->PlayerTransform(), target);
}

}  // namespace Managements::Gameplay::Tutorial
