/*
 * Copies the main camera's rotation to its object in each late update, from `Initialize` until
 * `OnDestroy`.
 */
#include "ui/indicators/BillboardEffect.h"

#include "engine/render/Camera.h"

namespace UI {

void BillboardEffect::Initialize(IServiceProvider& services) {
    _cameraManager = services.GetService<Managements::Camera::CameraManager>();
    _updateTask = services.GetService<IUpdateTask>();
    if (_updateTask) _updateTask->RegisterLateUpdateTask({this, &BillboardEffect::OnUpdate});
}

void BillboardEffect::OnDestroy() {
    // Names the same object and method as the registration, so that the updates end with the
    // object.
    if (_updateTask) _updateTask->UnRegisterLateUpdateTask({this, &BillboardEffect::OnUpdate});
}

void BillboardEffect::OnUpdate() {
    GetTransform().SetRotation(_cameraManager->MainCamera()->GetTransform().Rotation());
}

}  // namespace UI
