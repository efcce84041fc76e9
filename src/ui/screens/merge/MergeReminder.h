#pragma once

#include "engine/animation/Tween.h"
#include "frame/Prelude.h"

namespace UI {

/// A hand that shows, over and over, which ant to drag onto which.
class MergeReminder final : public Component {
public:
    static constexpr float INACTIVITY_THRESHOLD = 2.0f;

    static void Describe(TypeBuilder<MergeReminder>& type);

    void ShowMergeReminder(const Transform& item1, const Transform& item2);
    void Hide();

private:
    Ref<Transform> handTransform;
    float moveDuration = 0.8f;
    float pauseDuration = 0.3f;
    Engine::Ease easeType = Engine::Ease::OutQuad;
    Engine::Sequence _sequence;
};

}  // namespace UI
