/*
 * Shows a value as a filled image and keeps it over a target in the world. Setup assigns the bar
 * to an entity, Show gives it a target and an offset, and from then on it moves when UpdatePos is
 * called. The entity reference marks the bar as assigned and the target reference marks it as
 * shown, so Hide clears the target alone, while Release clears both.
 */
#include "gameplay/health/ProgressBarUI.h"

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "gameplay/health/Bars.h"

namespace Managements::Gameplay {

void ProgressBarUI::Describe(TypeBuilder<ProgressBarUI>& type) { type.Field("_fillImage", &ProgressBarUI::_fillImage); }

void ProgressBarUI::Setup(Services::Abstraction::IEntity& npc, Ref<Engine::Camera> mainCamera,
                          const BarOptions& options) {
    _targetNpc = npc;
    _camera = mainCamera;
    // Opaque black still counts as a colour: its alpha of 1 gives a squared length of 1.
    if (Math::SqrLength(options.BarColor.ToVec4()) >= 1e-10f) SetBarColor(options.BarColor);
}

void ProgressBarUI::Show(Transform& target, const Vec3& offset) {
    _target = target;
    _offset = offset;
    GetSceneObject().SetActive(true);
}

void ProgressBarUI::Hide() {
    // A tween left running would go on changing the fill after Release has set it back to full.
    _fillTween.Kill();
    GetSceneObject().SetActive(false);
    _target = nullptr;
}

void ProgressBarUI::SetBarColor(const Color& color) { _fillImage->SetColor(color); }

void ProgressBarUI::SetFill(int currentValue, int maxValue) {
    _fillTween.Kill();
    _fillTween = Engine::Tweens::Fill(*_fillImage, Bars::Ratio(currentValue, maxValue), Bars::FILL_DURATION)
                     .SetEase(Engine::Ease::OutSine);
}

void ProgressBarUI::UpdatePos() {
    if (_target) Bars::Place(GetTransform(), _target->Position() + _offset, *_camera);
}

void ProgressBarUI::Release() {
    Hide();
    _targetNpc = nullptr;
    _fillImage->SetFillAmount(1);
}

}  // namespace Managements::Gameplay
