#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// The transform of a screen element: a rectangle that hangs on anchors in its parent's rectangle.
/// Anchors and the pivot are fractions of a rectangle, from its bottom left. The local origin is the pivot.
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }
    /// How much larger it is than the span of its anchors: its size, where they meet.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(_sizeDelta, size); }

    /// Puts both anchors and the pivot at one point: (0, 1) pins it by its top left corner to its parent's.
    void Pin(Vec2 anchor);
    /// Fills its parent but for margins at the left, bottom, right and top.
    void Stretch(const Vec4& margins);

    /// In its own space.
    const Rect& GetRect() const { return _rect; }

    void SetLocalPosition(const Vec3& position) override;

private:
    void OnParentChanged() override { Resolve(); }

    void Change(Vec2& field, Vec2 value);
    Rect AnchorSpan() const;
    void Resolve();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100};
    Rect _rect{Vec2(-50), Vec2(100)};
};

}  // namespace Engine
