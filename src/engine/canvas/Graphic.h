#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/core/Color.h"

namespace Engine {

/// Something that fills its object's rect on a canvas, and may take pointer hits there.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether the pointer hits it, however transparent it is. At first an image does and a label does not.
    bool RaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    RectTransform& GetRectTransform() const { return RectOf(*this); }
    bool IsShown() const { return IsActiveAndEnabled() && _hasRect; }

protected:
    explicit Graphic(bool isRaycastTarget) : _isRaycastTarget(isRaycastTarget) {}

private:
    void Awake() final;

    Color _color;
    bool _isRaycastTarget;
    bool _hasRect = false;
};

/// Takes pointer hits and draws nothing.
class HitArea final : public Graphic {
public:
    static void Describe(TypeBuilder<HitArea>& type) { type.Extends<Graphic>(); }

    HitArea() : Graphic(true) {}
};

}  // namespace Engine
