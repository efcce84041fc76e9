#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "frame/Prelude.h"
#include "ui/tutorials/UiTutorialData.h"

namespace Managements::Gameplay::Tutorial {

/// Points the arrow at one control of a screen, the last that was asked for. It rotates the arrow about the screen
/// axis by the item's direction.
class UiTutorialArrow final : public Component {
public:
    static void Describe(TypeBuilder<UiTutorialArrow>&) {}

    void Show(const UiTutorialDataItem& item);
    /// It goes back below the object that it began under, so that it outlives the control.
    void Disable();

    static float RotationOf(EArrowDirection direction);

private:
    void Awake() override { _home = GetTransform().Parent(); }

    Ref<Transform> _home;
};

/// Highlights one control: the arrow on it and, if asked, a blocker over everything else, with the control lifted
/// above it. A click of the control's button can be the tutorial's next step.
class UiTutorialController final : public Component {
public:
    /// Above the blocker, which lies above every screen.
    static constexpr int LIFTED_SORTING_ORDER = 100;

    static void Describe(TypeBuilder<UiTutorialController>& type);

    /// Replaces the item in focus; callers disable the previous focus first. `nextStep` runs after the button's own
    /// listeners.
    void FocusObject(const UiTutorialDataItem& item, bool haveBlackBackground, Action<> nextStep);
    void DisableFocus();

    /// Null while nothing is in focus.
    Ref<SceneObject> TargetObject() const { return _targetObject; }

private:
    void Lift(SceneObject& target);
    void Drop();

    Ref<SceneObject> _blockScreen;
    Ref<UiTutorialArrow> _tutorialArrow;

    Ref<Engine::Canvas> _canvas;
    Ref<Engine::GraphicRaycaster> _graphicRaycaster;
    Ref<SceneObject> _targetObject;
    Action<> _nextStep;
    UiTutorialDataItem _uiTutorialDataItem;

    /// What the lifted object had of its own before: it keeps that when it is dropped.
    bool _hadCanvas = false;
    bool _hadGraphicRaycaster = false;
    bool _canvasOverrideSorting = false;
    int _canvasSortingOrder = 0;
};

}  // namespace Managements::Gameplay::Tutorial
