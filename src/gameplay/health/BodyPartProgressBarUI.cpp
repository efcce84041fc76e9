/*
 * Shows a fill and an "X" count over one target, from Show until Release. The target doubles as
 * the visible flag: while it is null, UpdatePos does nothing. Setup has to supply the camera
 * before UpdatePos runs with a target.
 */
#include "gameplay/health/BodyPartProgressBarUI.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"

namespace Managements::Gameplay {

void BodyPartProgressBarUI::Describe(TypeBuilder<BodyPartProgressBarUI>& type) {
    type.Field("_fillImage", &BodyPartProgressBarUI::_fillImage)
        .Field("_countLabel", &BodyPartProgressBarUI::_countLabel);
}

void BodyPartProgressBarUI::Setup(Ref<Engine::Camera> mainCamera) { _camera = mainCamera; }

void BodyPartProgressBarUI::Show(Transform& target, const Vec3& offset) {
    _target = target;
    _offset = offset;
    GetSceneObject().SetActive(true);
}

void BodyPartProgressBarUI::SetFill(int currentValue, int maxValue) {
    if (!_fillImage) return;

    // A value of 3 out of 5 reads "X3"; the maximum shows only in the fill.
    _countLabel->SetText(fmt::format("X{}", currentValue));
    Bars::Fill(*_fillImage, currentValue, maxValue);
}

void BodyPartProgressBarUI::UpdatePos() {
    if (_target) Bars::Place(GetTransform(), _target->Position() + _offset, *_camera);
}

void BodyPartProgressBarUI::Release() {
    if (_fillImage) Engine::Tweens::Kill(*_fillImage);
    _target = nullptr;
    GetSceneObject().SetActive(false);
}

}  // namespace Managements::Gameplay
