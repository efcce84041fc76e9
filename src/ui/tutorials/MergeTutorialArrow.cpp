/*
 * Moves the hand between two positions in an endless sequence, which each new call replaces.
 */
#include "ui/tutorials/MergeTutorialArrow.h"

namespace Managements::Gameplay::Tutorial {

void MergeTutorialArrow::Describe(TypeBuilder<MergeTutorialArrow>& type) {
    type.Field("_uiHandTransform", &MergeTutorialArrow::_uiHandTransform)
        .Field("_moveDuration", &MergeTutorialArrow::_moveDuration)
        .Field("_pauseDuration", &MergeTutorialArrow::_pauseDuration);
}

void MergeTutorialArrow::ShowMergeTutorial(const Transform& item1, const Transform& item2) {
    // Ends the loop of an earlier call, so that two sequences do not pull at the same hand.
    _sequence.Kill();
    _uiHandTransform->SetPosition(item1.Position());
    _sequence =
        Engine::Sequence(*_uiHandTransform)
            .Append(
                Engine::Tweens::Move(*_uiHandTransform, item2.Position(), _moveDuration).SetEase(Engine::Ease::OutQuad))
            .AppendInterval(_pauseDuration);
    // Each round jumps back to the start; with the default durations it takes 0.8 + 0.3 = 1.1
    // seconds.
    _sequence.SetLoops(Engine::Tween::FOREVER, Engine::LoopType::Restart);
}

}  // namespace Managements::Gameplay::Tutorial
