/*
 * Fades a canvas group in and out once when the critical-hit event arrives. Initialize subscribes
 * and hides the group; TriggerEffect then runs the two fades in sequence.
 */
#include "ui/screens/hud/BloodEffect.h"

namespace UI {

void BloodEffect::Describe(TypeBuilder<BloodEffect>& type) {
    type.Field("_canvasGroup", &BloodEffect::_canvasGroup)
        .Field("_inEase", &BloodEffect::_inEase)
        .Field("_outEase", &BloodEffect::_outEase);
}

void BloodEffect::Initialize(IServiceProvider& services) {
    ListenToEvent(services.GetService<IEvent>(), EEventType::OnPlayerCriticalHit,
                  Bind(this, &BloodEffect::TriggerEffect));
    _canvasGroup->SetAlpha(0);
}

void BloodEffect::TriggerEffect() {
    // A hit during the 0.5 seconds of a flash is dropped, as a second sequence would fade the same
    // group against the first.
    if (_sequence.IsPlaying()) return;
    _sequence = Engine::Sequence(*this)
                    .Append(Engine::Tweens::Fade(*_canvasGroup, 1, FADE_DURATION).SetEase(_inEase))
                    .Append(Engine::Tweens::Fade(*_canvasGroup, 0, FADE_DURATION).SetEase(_outEase))
                    .SetId(std::string(TWEEN_ID));
}

}  // namespace UI
