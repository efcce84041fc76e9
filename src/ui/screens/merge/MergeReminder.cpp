/*
 * Loops a hand between two board items: showing it places the hand and starts an endless tween
 * sequence, and hiding it kills that sequence before switching the object off.
 */
#include "ui/screens/merge/MergeReminder.h"

namespace UI {

void MergeReminder::Describe(TypeBuilder<MergeReminder>& type) {
    type.Field("handTransform", &MergeReminder::handTransform)
        .Field("moveDuration", &MergeReminder::moveDuration)
        .Field("pauseDuration", &MergeReminder::pauseDuration)
        .Field("easeType", &MergeReminder::easeType);
}

void MergeReminder::ShowMergeReminder(const Transform& item1, const Transform& item2) {
    // Placed before activation, so the hand does not appear for a moment where the last run left
    // it.
    handTransform->SetPosition(item1.Position());
    GetSceneObject().SetActive(true);
    _sequence.Kill();
    _sequence = Engine::Sequence(*handTransform)
                    .Append(Engine::Tweens::Move(*handTransform, item2.Position(), moveDuration).SetEase(easeType))
                    .AppendInterval(pauseDuration);
    // Each lap lasts moveDuration plus pauseDuration, 0.8 + 0.3 = 1.1 s by default.
    _sequence.SetLoops(Engine::Tween::FOREVER, Engine::LoopType::Restart);
}

void MergeReminder::Hide() {
    _sequence.Kill();
    GetSceneObject().SetActive(false);
}

}  // namespace UI
