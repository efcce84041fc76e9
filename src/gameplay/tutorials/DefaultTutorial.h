/*
 * Declares the tutorial that points at a mission target, with one set of arrow, path and camera
 * switches for the mission's start and another for its steps. The start call also brings a
 * callback that has the mission look for its target again. The answer arrives separately through
 * SetTarget, so the current target is kept as shared state between the calls.
 */
#pragma once

#include "gameplay/swarm/camera/CameraManager.h"
#include "gameplay/tutorials/IBaseTutorial.h"
#include "gameplay/tutorials/TutorialMarkers.h"
#include "gameplay/world/ILocationService.h"

namespace Managements::Gameplay::Tutorial {

/// Shows the way in the world with an arrow, a path and a camera flight. A tap on the mission's card plays it again.
class DefaultTutorial final : public Object, public Services::Abstraction::IBaseTutorial {
public:
    static constexpr float CAMERA_BLEND = 0.8f;  ///< Seconds.

    static void Describe(TypeBuilder<DefaultTutorial>& type);

    void Initialize(IServiceProvider& services) override;
    void PlayStartTutorial(Ref<Transform> target, Action<> findCurrentTarget) override;
    void PlayStepTutorial(Ref<Transform> target) override;
    void OnTutorialDone() override;
    // Only stores the reference: no marker moves and no camera flight starts from this call alone.
    // A null target is stored like any other.
    void SetTarget(Ref<Transform> currentTarget) override { _target = currentTarget; }

private:
    void Replay();
    void Show(Ref<Transform> target, bool withCamera, bool withArrow, bool withPath);

    bool _haveArrowOnStart = false;
    bool _havePathOnStart = false;
    bool _haveCameraOnStart = false;
    bool _haveArrowOnStep = false;
    bool _havePathOnStep = false;
    bool _haveCameraOnStep = false;

    IEvent* _event = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Ref<Camera::CameraManager> _cameraManager;
    Ref<TutorialArrow> _tutorialArrow;
    Ref<TutorialPathTemplate> _tutorialPath;
    Ref<Transform> _target;
    Action<> _findCurrentTarget;
};

}  // namespace Managements::Gameplay::Tutorial
