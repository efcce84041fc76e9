/*
 * Turns a touch into a deflection that other code reads through the static InputVector. A press
 * moves the base under the finger, drags measure from that base, and a release zeroes the input
 * and hides the stick.
 */
#include "gameplay/swarm/VirtualJoystick.h"

#include "engine/render/Camera.h"

namespace Fernhollow::UI {

using Engine::PointerEventData;
using Engine::ScreenPointToLocalPoint;

Ref<VirtualJoystick> VirtualJoystick::_held;

void VirtualJoystick::Describe(TypeBuilder<VirtualJoystick>& type) {
    type.Field("_canvas", &VirtualJoystick::_canvas)
        .Field("_joystickBg", &VirtualJoystick::_joystickBg)
        .Field("_knob", &VirtualJoystick::_knob)
        .Field("_knobMoveRadius", &VirtualJoystick::_knobMoveRadius);
}

void VirtualJoystick::Awake() {
    Show(false);
    _canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // A camera already set in content is kept.
    if (!_canvas->WorldCamera()) _canvas->SetWorldCamera(Engine::Camera::Main());
}

void VirtualJoystick::OnPointerDown(const PointerEventData& event) {
    _held = this;
    Show(true);
    const Vec2 touch = ScreenPointToLocalPoint(_canvas->GetTransform(), event.position);
    _joystickBg->GetRectTransform().SetAnchoredPosition(touch);
    // Runs only after the base has moved, so the touch is measured from its new centre and the
    // deflection starts near zero.
    OnDrag(event);
}

void VirtualJoystick::OnDrag(const PointerEventData& event) {
    const Vec2 touch = ScreenPointToLocalPoint(_joystickBg->GetTransform(), event.position);
    // With a radius of 100, a touch at (30, 40) gives (0.3, 0.4), and one at (300, 400) is cut to
    // (60, 80) and gives (0.6, 0.8).
    Deflect(Math::ClampLength(touch, _knobMoveRadius) / _knobMoveRadius);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& /*event*/) {
    _held = nullptr;
    Deflect({});
    Show(false);
}

void VirtualJoystick::Show(bool isShown) {
    _joystickBg->SetEnabled(isShown);
    _knob->SetEnabled(isShown);
}

void VirtualJoystick::Deflect(Vec2 input) {
    _localInput = input;
    _knob->GetRectTransform().SetAnchoredPosition(input * _knobMoveRadius);
}

}  // namespace Fernhollow::UI
