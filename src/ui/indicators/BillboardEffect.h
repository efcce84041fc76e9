#pragma once

#include "gameplay/swarm/camera/CameraManager.h"

namespace UI {

/// Keeps its object turned the same way as the camera.
class BillboardEffect final : public Component, public IInitializable {
public:
    void Initialize(IServiceProvider& services) override;

private:
    void OnDestroy() override;
    void OnUpdate();

    Ref<Managements::Camera::CameraManager> _cameraManager;
    Ref<IUpdateTask> _updateTask;
};

}  // namespace UI
