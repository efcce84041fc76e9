#pragma once

#include "gameplay/swarm/camera/CameraManager.h"

namespace UI {

/// Keeps its object turned the same way as the camera.
class BillboardEffect final : public Component, public IInitializable {
public:
    void Initialize(IServiceProvider& services) override;

private:
    void OnUpdate();

    Ref<Managements::Camera::CameraManager> _cameraManager;
};

}  // namespace UI
