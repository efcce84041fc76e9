#include "ui/indicators/BillboardEffect.h"

#include "engine/render/Camera.h"

namespace UI {

void BillboardEffect::Initialize(IServiceProvider& services) {
    _cameraManager = services.GetService<Managements::Camera::CameraManager>();
    if (IUpdateTask* updateTask = services.GetService<IUpdateTask>()) {
        updateTask->RegisterLateUpdateTask({this, &BillboardEffect::OnUpdate});
    }
}

void BillboardEffect::OnUpdate() {
    GetTransform().SetRotation(_cameraManager->MainCamera()->GetTransform().Rotation());
}

}  // namespace UI
