#pragma once

#include <deque>
#include <optional>

#include "engine/render/VirtualCamera.h"
#include "frame/Prelude.h"

namespace Managements::Camera {

/// One shot. Times are scaled seconds.
struct FocusTarget {
    static constexpr float USUAL_BLEND = 2;

    Ref<Transform> Target;
    Action<> OnFocusReached;
    std::optional<float> CustomDuration;
    Action<> OnFocusEnd;  ///< Called once the camera is back on the player.
    float CustomBlend = USUAL_BLEND;
};

/// Borrows the camera for a run of shots, and then hands it back to the player.
class CameraFocusHandler final : public Component, public ISetuppable {
public:
    static constexpr int LOWEST_CAMERA_PRIORITY = 0;
    static constexpr int HIGHEST_CAMERA_PRIORITY = 20;

    static void Describe(TypeBuilder<CameraFocusHandler>& type);

    void Initialize(IServiceProvider& services) override { _taskRunner = services.GetService<ITaskRunner>(); }
    void Setup() override {}

    /// It joins the run that is showing, or starts one.
    void FocusOnTarget(FocusTarget shot);
    /// Drops every shot of the run, and their end callbacks with them.
    void CancelFocus();

private:
    Routine ShowShots();
    void EndRun();

    Ref<Engine::VirtualCamera> _playerCamera;
    std::vector<Ref<Engine::VirtualCamera>> _focusCameras;  ///< Used in turn; at least one.
    Ref<Engine::CameraBrain> _cameraBrain;
    float _focusDuration = 0;       ///< Of a shot that names none.
    float _transitionDelay = 0.5f;  ///< Before each shot counts as reached, and after the last.

    std::deque<FocusTarget> _focusQueue;
    RoutineHandle _focusRoutine;
    ITaskRunner* _taskRunner = nullptr;
};

}  // namespace Managements::Camera
