/*
 * Focuses one control at a time: FocusObject can raise it above a blocking screen, hooks the next
 * step to its button and attaches the arrow. DisableFocus undoes all of this from the state that
 * was saved, so it has to run before another control is focused.
 */
#include "ui/tutorials/UiTutorialController.h"

namespace Managements::Gameplay::Tutorial {

float UiTutorialArrow::RotationOf(EArrowDirection direction) {
    switch (direction) {
        // Degrees about z. UpToDown falls to the default of 0, so DownToUp is a half turn from it.
        case EArrowDirection::DownToUp: return 180;
        case EArrowDirection::LeftToRight: return 90;
        case EArrowDirection::RightToLeft: return -90;
        default: return 0;
    }
}

void UiTutorialArrow::Show(const UiTutorialDataItem& item) {
    GetSceneObject().SetActive(true);
    Transform& transform = GetTransform();
    transform.SetParent(item.ArrowPoint());
    // The local values are reset after the change of parent, so that the arrow sits exactly on the
    // new arrow point.
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalEulerAngles(Vec3(0, 0, RotationOf(item.ArrowDirection())));
}

void UiTutorialArrow::Disable() {
    GetSceneObject().SetActive(false);
    // Takes the arrow out of the control's hierarchy, where Show had put it.
    if (_home) GetTransform().SetParent(_home);
}

void UiTutorialController::Describe(TypeBuilder<UiTutorialController>& type) {
    type.Field("_blockScreen", &UiTutorialController::_blockScreen)
        .Field("_tutorialArrow", &UiTutorialController::_tutorialArrow);
}

void UiTutorialController::FocusObject(const UiTutorialDataItem& item, bool haveBlackBackground, Action<> nextStep) {
    _uiTutorialDataItem = item;
    _targetObject = item.Item();
    if (haveBlackBackground) {
        _blockScreen->SetActive(true);
        Lift(*_targetObject);
    }
    // Without a button the step is dropped, and the focus stays until DisableFocus is called.
    if (nextStep && item.Button()) {
        _nextStep = std::move(nextStep);
        item.Button()->OnClick.Add(_nextStep);
    }
    _tutorialArrow->Show(item);
}

void UiTutorialController::DisableFocus() {
    // The kept step is what identifies the listener to remove; clearing it makes a second call
    // skip this.
    if (_nextStep && _uiTutorialDataItem.Button()) {
        _uiTutorialDataItem.Button()->OnClick.Remove(_nextStep);
        _nextStep = nullptr;
    }
    _targetObject = nullptr;
    _blockScreen->SetActive(false);
    _tutorialArrow->Disable();
    Drop();
}

void UiTutorialController::Lift(SceneObject& target) {
    _canvas = target.GetComponent<Engine::Canvas>();
    _hadCanvas = _canvas != nullptr;
    if (!_canvas) _canvas = &target.AddComponent<Engine::Canvas>();
    // Read before the override below, because Drop puts these values back on a canvas that was
    // already there.
    _canvasOverrideSorting = _canvas->OverrideSorting();
    _canvasSortingOrder = _canvas->SortingOrder();
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(LIFTED_SORTING_ORDER);

    _graphicRaycaster = target.GetComponent<Engine::GraphicRaycaster>();
    _hadGraphicRaycaster = _graphicRaycaster != nullptr;
    if (!_graphicRaycaster) _graphicRaycaster = &target.AddComponent<Engine::GraphicRaycaster>();
}

void UiTutorialController::Drop() {
    // A canvas that the control had of its own keeps its order; one that was added here goes.
    if (_graphicRaycaster && !_hadGraphicRaycaster) Destroy(*_graphicRaycaster);
    if (_canvas && _hadCanvas) {
        _canvas->SetOverrideSorting(_canvasOverrideSorting);
        _canvas->SetSortingOrder(_canvasSortingOrder);
    } else if (_canvas) {
        Destroy(*_canvas);
    }
    // With both cleared, Drop does nothing when called again or after a focus that lifted nothing.
    _graphicRaycaster = nullptr;
    _canvas = nullptr;
}

}  // namespace Managements::Gameplay::Tutorial
