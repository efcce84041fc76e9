#include "engine/scene/RectTransform.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Shorthand("stretch", &RectTransform::Stretch)
        .Shorthand("pin", &RectTransform::Pin)
        .Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Field("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Field("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void RectTransform::Pin(Vec2 anchor) {
    _anchorMin = _anchorMax = _pivot = anchor;
    Resolve();
}

void RectTransform::Stretch(const Vec4& margins) {
    const Vec2 low(margins.x, margins.y);
    const Vec2 high(margins.z, margins.w);
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    _sizeDelta = -low - high;
    _anchoredPosition = low + _sizeDelta * _pivot;
    Resolve();
}

void RectTransform::SetLocalPosition(const Vec3& position) {
    const Rect span = AnchorSpan();
    _anchoredPosition = Vec2(position) - (span.min + span.size * _pivot);
    Transform::SetLocalPosition(position);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) Resolve();
}

Rect RectTransform::AnchorSpan() const {
    const auto* parent = Cast<RectTransform>(_parent);
    if (parent == nullptr) return {};
    const Rect& outer = parent->_rect;
    return {outer.min + outer.size * _anchorMin, outer.size * (_anchorMax - _anchorMin)};
}

void RectTransform::Resolve() {
    const Rect span = AnchorSpan();
    Transform::SetLocalPosition(Vec3(span.min + span.size * _pivot + _anchoredPosition, _localPosition.z));

    const Vec2 size = span.size + _sizeDelta;
    const Rect rect{-size * _pivot, size};
    if (std::exchange(_rect, rect) == rect) return;
    Invalidate();
    for (Transform* child : _children) child->OnParentChanged();
}

}  // namespace Engine
