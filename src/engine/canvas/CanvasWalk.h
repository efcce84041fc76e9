#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// What the groups and buttons on and above an object do to its graphics.
struct InheritedStyle {
    Vec4 tint{1};
    bool blocksRaycasts = true;
    /// A pressed button's squash takes a world point p to p * squash + squashShift.
    float squash = 1;
    Vec3 squashShift;

    /// Of an object and all above it.
    static InheritedStyle At(const Transform* transform);

    /// Takes in one more object on the way down. False if that has a canvas that is drawn apart, or not at all.
    bool Enter(const SceneObject& object);
};

namespace Detail {

template <class Visitor>
void WalkGraphics(const Transform& transform, const InheritedStyle& style, Visitor& visitor) {
    if (!visitor.Wants(style)) return;
    for (const auto& component : transform.GetSceneObject().Components().subspan(1)) {
        auto* graphic = Cast<Graphic>(component.get());
        if (graphic != nullptr && graphic->IsShown()) visitor.Visit(*graphic, style);
    }
    for (const Transform* child : transform.Children()) {
        if (!child->GetSceneObject().ActiveSelf()) continue;
        InheritedStyle below = style;
        if (below.Enter(child->GetSceneObject())) WalkGraphics(*child, below, visitor);
    }
}

}  // namespace Detail

/// Calls `visitor.Visit(graphic, style)` for a canvas's own graphics from back to front, leaving out the branches for
/// which `visitor.Wants(style)` is false.
template <class Visitor>
void WalkGraphics(const Canvas& canvas, Visitor& visitor) {
    Detail::WalkGraphics(canvas.GetTransform(), InheritedStyle::At(&canvas.GetTransform()), visitor);
}

}  // namespace Engine
