/*
 * Drives a bar in the world that is shown only while its value is not 0 and sits one unit above
 * its target. Setup has to come first, since it stores the camera that UpdatePos dereferences.
 */
#include "gameplay/health/BitingProgressBarUI.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"

namespace Managements::Gameplay {

void BitingProgressBarUI::Describe(TypeBuilder<BitingProgressBarUI>& type) {
    type.Field("_fillImage", &BitingProgressBarUI::_fillImage);
}

void BitingProgressBarUI::Setup(Ref<Engine::Camera> mainCamera) {
    GetSceneObject().SetActive(false);
    _camera = mainCamera;
}

void BitingProgressBarUI::SetFill(float currentValue, float maxValue) {
    if (!_fillImage) return;

    GetSceneObject().SetActive(currentValue != 0);
    if (currentValue != 0) Bars::Fill(*_fillImage, currentValue, maxValue);
}

void BitingProgressBarUI::UpdatePos(const Transform& target) {
    Bars::Place(GetTransform(), target.Position() + _offset, *_camera);
}

void BitingProgressBarUI::Reset() {
    if (_fillImage) {
        // A glide still running would go on writing the fill after it is set to 0 here.
        Engine::Tweens::Kill(*_fillImage);
        _fillImage->SetFillAmount(0);
    }
    GetSceneObject().SetActive(false);
}

}  // namespace Managements::Gameplay
