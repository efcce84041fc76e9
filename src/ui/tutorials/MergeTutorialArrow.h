#pragma once

#include "engine/animation/Tween.h"
#include "frame/Prelude.h"

namespace Managements::Gameplay::Tutorial {

/// The merge tutorial's hand: it drags, over and over, from one ant onto the other.
class MergeTutorialArrow final : public Component {
public:
    static void Describe(TypeBuilder<MergeTutorialArrow>& type);

    void ShowMergeTutorial(const Transform& item1, const Transform& item2);

private:
    Ref<Transform> _uiHandTransform;
    float _moveDuration = 0.8f;   ///< Seconds.
    float _pauseDuration = 0.3f;  ///< Seconds at the second ant.
    Engine::Sequence _sequence;
};

}  // namespace Managements::Gameplay::Tutorial
