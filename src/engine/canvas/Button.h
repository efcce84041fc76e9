#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns clicks on the graphics on and below its object into `OnClick`. While pressed they are drawn squashed; its
/// transform is left alone, for clips and tweens.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// If not, it is drawn dull and swallows clicks.
    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// The scale and the tint that its graphics are drawn with just now.
    float Squash() const;
    Color Tint() const { return _isInteractable ? Color() : _disabledTint; }

    void OnPointerDown(const PointerEventData&) override { SetPressed(_isInteractable); }
    void OnPointerUp(const PointerEventData&) override { SetPressed(false); }
    void OnPointerClick(const PointerEventData&) override;

    Signal<> OnClick;

private:
    void SetPressed(bool isPressed);

    bool _isInteractable = true;
    float _pressedScale = 0.92f;
    Color _disabledTint{0.72f, 0.72f, 0.72f, 1};
    bool _isPressed = false;
    double _changedAt = -1;  ///< Unscaled time of the last press or release.
};

}  // namespace Engine
