/*
 * Derives a button's drawn scale from its press state and the time since that last changed. The
 * pointer handlers only record changes, and Squash computes the scale when asked, so no update per
 * frame is needed.
 */
#include "engine/canvas/Button.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::_isInteractable)
        .Field("pressedScale", &Button::_pressedScale)
        .Field("disabledTint", &Button::_disabledTint);
}

float Button::Squash() const {
    constexpr float pressSeconds = 0.05f;
    constexpr float releaseSeconds = 0.22f;
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - _changedAt);
    // Halfway, at 0.025 s, a pressed scale of 0.92 gives 0.96.
    if (_isPressed) return Math::Lerp(1.0f, _pressedScale, Math::Clamp01(elapsed / pressSeconds));
    if (elapsed >= releaseSeconds) return 1;
    return Math::Lerp(_pressedScale, 1.0f, Evaluate(Ease::OutBack, elapsed / releaseSeconds));
}

void Button::OnPointerClick(const PointerEventData&) {
    if (_isInteractable) OnClick();
}

void Button::SetPressed(bool isPressed) {
    // A repeated state keeps the old time, so releasing an unpressed button starts no animation.
    if (std::exchange(_isPressed, isPressed) != isPressed) _changedAt = Time::UnscaledNow();
}

}  // namespace Engine
