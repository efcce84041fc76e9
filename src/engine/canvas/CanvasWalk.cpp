/*
 * Works out the tint, raycast blocking and squash that an object inherits, by entering its
 * ancestors one at a time from the root down.
 */
#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/Button.h"

namespace Engine {

InheritedStyle InheritedStyle::At(const Transform* transform) {
    if (transform == nullptr) return {};
    InheritedStyle style = At(transform->Parent());
    style.Enter(transform->GetSceneObject());
    return style;
}

bool InheritedStyle::Enter(const SceneObject& object) {
    bool belongsToParent = true;
    for (const auto& component : object.Components().subspan(1)) {
        if (const auto* canvas = Cast<Canvas>(component.get())) {
            // False ends the parent's walk at this branch.
            belongsToParent = belongsToParent && canvas->Enabled() && !canvas->OverrideSorting();
        } else if (!component->Enabled()) {
            continue;
        } else if (const auto* group = Cast<CanvasGroup>(component.get())) {
            tint.a *= group->Alpha();
            blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
        } else if (const auto* button = Cast<Button>(component.get())) {
            tint *= button->Tint().ToVec4();
            const float scale = button->Squash();
            const auto* rect = Cast<RectTransform>(&object.GetTransform());
            if (scale == 1 || rect == nullptr) continue;
            // Keeps the rect's centre in place, and needs the squash from before this button. With
            // a centre at 100 and a scale of 0.9 the shift is 10, and 100 * 0.9 + 10 is 100 again.
            squashShift += rect->TransformPoint(Vec3(rect->GetRect().Center(), 0)) * (squash * (1 - scale));
            squash *= scale;
        }
    }
    return belongsToParent;
}

}  // namespace Engine
