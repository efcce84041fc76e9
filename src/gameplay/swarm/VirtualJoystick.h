#pragma once

#include "engine/Prelude.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerHandlers.h"

namespace Fernhollow::UI {

/// The floating stick: unseen until its area is touched, and centred wherever that is. It keeps the finger that put it
/// down until that finger lifts, whatever other fingers do meanwhile.
class VirtualJoystick final : public Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IDragHandler,
                              public Engine::IPointerUpHandler {
public:
    static void Describe(TypeBuilder<VirtualJoystick>& type);

    /// The deflection, of length 1 at most; zero while no stick is held.
    static Vec2 InputVector() { return _held ? _held->_localInput : Vec2(); }
    /// Whether a finger holds a stick.
    static bool IsHeld() { return _held; }

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void Awake() override;
    void Show(bool isShown);
    void Deflect(Vec2 input);

    static Ref<VirtualJoystick> _held;

    Ref<Engine::Canvas> _canvas;
    Ref<Engine::Image> _joystickBg;
    Ref<Engine::Image> _knob;     ///< A child of the base.
    float _knobMoveRadius = 100;  ///< In the base's units.
    Vec2 _localInput;
};

}  // namespace Fernhollow::UI
