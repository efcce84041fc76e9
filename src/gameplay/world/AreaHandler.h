#pragma once

#include "frame/Prelude.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/RewardInfo.h"
#include "services/analytics/Analytics.h"

namespace Engine {
class Animation;
class Label;
}  // namespace Engine

namespace Managements::Camera {
class CameraManager;
}

namespace Managements::Gameplay {

/// The sign on a gate.
class AreaText final : public Component {
public:
    static void Describe(TypeBuilder<AreaText>& type);

    void SetText(int unlockLevel);

private:
    Ref<Engine::Label> _text;
};

/// One area of the world. It opens at a player level, and counts as completed from the level after.
class AreaHandler final : public Component, public ISetuppable, public Services::Abstraction::IArea {
public:
    static constexpr float UNLOCK_VISUAL_DELAY = 1.5f;  ///< Seconds from the camera's arrival to the opening.

    static void Describe(TypeBuilder<AreaHandler>& type);

    void Initialize(IServiceProvider& services) override;
    void Setup() override;

    EArea Area() const override { return _areaType; }
    bool IsUnlocked() const override { return _isUnlocked; }
    bool IsCompleted() const override { return _isCompleted; }

    void TestCameraFocus();

private:
    void ApplyLevel(int level);
    void OnLevelUp(int level);
    void Reveal();
    void OnFocusReached();
    void PlayUnlockAnimation();
    void SetVisual();

    Services::Data::RewardInfo _rewardInfo;
    EArea _areaType = EArea::Area0;
    bool _haveFocusCamera = false;
    int _unlockLevel = 0;
    Ref<SceneObject> _lockObjectsRoot;  ///< Holds whatever bars the way.
    Ref<SceneObject> _unlockObjectsRoot;
    Ref<Transform> _cameraTarget;
    Ref<AreaText> _areaText;
    Ref<Engine::Animation> _animation;

    bool _isUnlocked = false;
    bool _isCompleted = false;

    Services::Abstraction::IProgressService* _progressService = nullptr;
    IEvent* _event = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    Ref<Camera::CameraManager> _cameraManager;
    IAnalytic* _analytic = nullptr;
};

}  // namespace Managements::Gameplay
