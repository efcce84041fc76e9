/*
 * Fits root screen canvases to the picture and computes their scale, which a scaler on the same
 * object can set. Enabling a canvas registers it with the canvas system and fits it; enabling or
 * changing a scaler fits that canvas again, so the result doesn't depend on which came first.
 * Canvases below another take their mode and scale from the topmost one.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/platform/Screen.h"

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::_renderMode)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("depthTest", &Canvas::_isDepthTested);
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    FitScreen();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const Ref<CanvasScaler> scaler = root.GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() && root._renderMode != RenderMode::WorldSpace ? scaler->ScaleFactor() : 1;
}

const Canvas& Canvas::RootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, so it can't find this canvas itself, and the recursion ends
    // at a canvas with none above it.
    const Canvas* above = parent != nullptr ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
    return above != nullptr ? above->RootCanvas() : *this;
}

void Canvas::ForceUpdateLayout() { CanvasSystem::Get().LayOut(); }

void Canvas::OnEnable() {
    CanvasSystem::Get().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() { CanvasSystem::Get().Remove(*this); }

void Canvas::FitScreen() {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rect = Cast<RectTransform>(&GetTransform());
    if (rect == nullptr) return;
    const float scale = ScaleFactor();
    const Transform* parent = rect->Parent();
    // Size times scale has to equal the screen: 1080 pixels at a scale of 0.5 need a width of 2160
    // units.
    rect->SetSizeDelta(Screen::Size() / scale);
    // The position is that of the pivot. With a pivot of 0.5 on 1080 pixels it is 540, which puts
    // the rect's edge at 0.
    rect->SetPosition(Vec3(Screen::Size() * rect->Pivot(), 0));
    rect->SetRotation(Quat());
    // Dividing by the parent's scale cancels it: for a scale of 0.5 below a parent of 2, the local
    // scale is 0.25.
    rect->SetLocalScale(parent != nullptr ? scale / parent->WorldScale() : Vec3(scale));
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Field("screenMatchMode", &CanvasScaler::_screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    // The scale divides by both sides, so this is checked before the old value is replaced.
    if (resolution.x <= 0 || resolution.y <= 0) throw std::invalid_argument("A resolution must be positive");
    _referenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float weight) {
    _matchWidthOrHeight = weight;
    Apply();
}

float ExpandedScale(Vec2 referenceResolution) {
    const Vec2 ratio = Screen::Size() / referenceResolution;
    // For a 1080 by 1920 layout on a screen of 1080 by 2400 the ratios are 1 and 1.25. Taking 1
    // leaves spare height, where 1.25 would cut off the sides.
    return std::min(ratio.x, ratio.y);
}

float CanvasScaler::ScaleFactor() const {
    if (_screenMatchMode == ScreenMatchMode::Expand) return ExpandedScale(_referenceResolution);
    const Vec2 ratio = Screen::Size() / _referenceResolution;
    // The weight blends the ratios as powers: ratios of 1 and 4 at a weight of 0.5 give 2, not
    // 2.5.
    return std::pow(ratio.x, 1 - _matchWidthOrHeight) * std::pow(ratio.y, _matchWidthOrHeight);
}

void CanvasScaler::Apply() const {
    // Values set while inactive take effect through OnEnable.
    if (!IsActiveAndEnabled()) return;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitScreen();
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    // Going through the setter keeps an alpha written by way of the description between 0 and 1.
    type.Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

RectTransform& RectOf(const Component& component) {
    auto* rect = Cast<RectTransform>(&component.GetTransform());
    if (rect == nullptr) {
        // The message names the object's path and the component's type, so the content at fault
        // can be found.
        throw ContentError(
            fmt::format("{} needs a \"rect\" for its {}", component.GetSceneObject().Path(), component.GetType().Name));
    }
    return *rect;
}

}  // namespace Engine
