/*
 * Finds controls in the live scene and decides whether a tap on them would work. Two depth-first
 * walks, one by name and one by component type, skip inactive branches, so hidden parts of a
 * screen are not found. Finding a control by name does not mean it can be tapped; CanTap is the
 * separate test, and TappableButtons and TutorialArrowFocus both build on it.
 */
#include "playtest/Controls.h"

#include "engine/canvas/Button.h"
#include "playtest/Pointer.h"
#include "playtest/Scenes.h"
#include "playtest/Session.h"
#include "ui/screenstack/IScreenStack.h"

namespace Playtest {

using Korvane::UIDomain::Abstraction::IScreenItem;
using Korvane::UIDomain::Abstraction::IScreenStack;

Ref<SceneObject> TopScreen() {
    const Ref<IScreenItem> top = Session::Service<IScreenStack>().LastScreen();
    if (!top) return nullptr;
    return &top.As<Engine::Component>()->GetSceneObject();
}

std::vector<Ref<SceneObject>> FindControls(SceneObject& root, std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    // An inactive object ends the walk here, so nothing beneath it is looked at.
    if (!root.ActiveInHierarchy()) return found;
    if (root.Name() == name) found.emplace_back(&root);
    for (const Transform* child : root.GetTransform().Children()) {
        std::ranges::move(FindControls(child->GetSceneObject(), name), std::back_inserter(found));
    }
    return found;
}

Ref<SceneObject> FindControl(SceneObject& root, std::string_view name) {
    const auto found = FindControls(root, name);
    return found.empty() ? nullptr : found.front();
}

bool CanTap(const SceneObject& control) {
    // The button must sit on the control itself. A label or frame inside a button fails, even if a
    // tap there would press the button.
    const Ref<Engine::Button> button = control.GetComponent<Engine::Button>();
    return control.ActiveInHierarchy() && button && button->Interactable() && Pointer::CanReach(control);
}

std::vector<Ref<SceneObject>> TappableButtons(SceneObject& root) {
    std::vector<Ref<SceneObject>> buttons;
    for (const Ref<Engine::Button>& button : root.GetComponentsInChildren<Engine::Button>()) {
        if (CanTap(button->GetSceneObject())) buttons.emplace_back(&button->GetSceneObject());
    }
    return buttons;
}

namespace {

Ref<SceneObject> FindActiveWith(SceneObject& root, const Engine::TypeInfo& type) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (root.FindComponent(type) != nullptr) return &root;
    for (const Transform* child : root.GetTransform().Children()) {
        if (const Ref<SceneObject> found = FindActiveWith(child->GetSceneObject(), type)) return found;
    }
    return nullptr;
}

}  // namespace

// Only the first active arrow found is used. The inner loop goes through the active roots again,
// because the button it means may hang under another root than the arrow.
std::optional<TutorialFocus> TutorialArrowFocus() {
    const Engine::TypeInfo* arrowType = Engine::TypeRegistry::Find("UiTutorialArrow");
    if (arrowType == nullptr) return std::nullopt;
    for (const Ref<SceneObject>& root : ActiveRoots()) {
        const Ref<SceneObject> arrow = FindActiveWith(*root, *arrowType);
        if (!arrow) continue;
        // The arrow stands beside its control: the nearest one that a tap would reach is the one it means.
        const Vec2 point = Pointer::CenterOf(*arrow);
        std::optional<TutorialFocus> nearest;
        for (const Ref<SceneObject>& other : ActiveRoots()) {
            for (const Ref<SceneObject>& button : TappableButtons(*other)) {
                const Vec2 center = Pointer::CenterOf(*button);
                // The strict comparison keeps the earlier button when two are equally near.
                if (!nearest || glm::distance(center, point) < glm::distance(nearest->point, point)) {
                    nearest = TutorialFocus{center, button->Name()};
                }
            }
        }
        return nearest.value_or(TutorialFocus{point, ""});
    }
    return std::nullopt;
}

}  // namespace Playtest
