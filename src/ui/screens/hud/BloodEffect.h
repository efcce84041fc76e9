#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/Canvas.h"
#include "frame/Prelude.h"

namespace UI {

/// Flashes the screen's edges when the leader takes a critical hit.
class BloodEffect final : public Component, public IInitializable {
public:
    static constexpr float FADE_DURATION = 0.25f;  ///< Seconds, each way.
    static constexpr std::string_view TWEEN_ID = "BloodEffectTween";

    static void Describe(TypeBuilder<BloodEffect>& type);

    void Initialize(IServiceProvider& services) override;

private:
    void TriggerEffect();

    Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ease _inEase = Engine::Ease::Linear;
    Engine::Ease _outEase = Engine::Ease::Linear;

    Engine::Tween _sequence;
};

}  // namespace UI
