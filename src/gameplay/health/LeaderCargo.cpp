/*
 * Turns each cargo event into the state of the meter: a count, a fill, a colour and a label for a
 * full load. Initialize only subscribes the handler, which does the rest.
 */
#include "gameplay/health/LeaderCargo.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "gameplay/health/Bars.h"

namespace Managements::Gameplay {

void LeaderCargo::Describe(TypeBuilder<LeaderCargo>& type) {
    type.Field("_fillImage", &LeaderCargo::_fillImage)
        .Field("_visualImage", &LeaderCargo::_visualImage)
        .Field("_countLabel", &LeaderCargo::_countLabel)
        .Field("_fullLabel", &LeaderCargo::_fullLabel)
        .Field("_fullColor", &LeaderCargo::_fullColor)
        .Field("_notFullColor", &LeaderCargo::_notFullColor);
}

void LeaderCargo::Initialize(IServiceProvider& services) {
    ListenToEvent(services.GetService<IEvent>(), EEventType::OnCargoChanged, Bind(this, &LeaderCargo::OnCargoChanged));
}

void LeaderCargo::OnCargoChanged(int currentValue, int maxValue) {
    _countLabel->SetText(fmt::format("{} / {}", currentValue, maxValue));
    if (currentValue <= 0) {
        // An empty load drops the fill to 0 at once. The glide has to be stopped first, or it
        // would go on raising the fill.
        Engine::Tweens::Kill(*_fillImage);
        _fillImage->SetFillAmount(0);
        _fullLabel->SetActive(false);
        return;
    }

    // A load of 10 out of 10 is full, and so is 12 out of 10.
    const bool isFull = currentValue >= maxValue;
    _visualImage->SetColor(isFull ? _fullColor : _notFullColor);
    GetSceneObject().SetActive(true);
    Bars::Fill(*_fillImage, currentValue, maxValue);
    _fullLabel->SetActive(isFull);
}

}  // namespace Managements::Gameplay
