#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/core/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/RectTransform.h"

/// A finger on the screen; by default the one that taps, while `STICK_FINGER` may hold the stick. Each movement takes a
/// frame.
namespace Pointer {

constexpr int TAP_FINGER = 1;
constexpr int STICK_FINGER = 2;

inline void Send(Engine::PointerEvent::Kind kind, Engine::Vec2 point, int finger = TAP_FINGER) {
    Engine::Input::InjectPointer(kind, point, finger);
    Engine::Application::Current().Step();
}

inline void Press(Engine::Vec2 point, int finger = TAP_FINGER) {
    Send(Engine::PointerEvent::Kind::Press, point, finger);
}
inline void Move(Engine::Vec2 point, int finger = TAP_FINGER) { Send(Engine::PointerEvent::Kind::Move, point, finger); }
inline void Release(Engine::Vec2 point, int finger = TAP_FINGER) {
    Send(Engine::PointerEvent::Kind::Release, point, finger);
}

inline void Tap(Engine::Vec2 point, int finger = TAP_FINGER) {
    Press(point, finger);
    Release(point, finger);
}

/// The screen point in the middle of an element of a screen canvas.
inline Engine::Vec2 CenterOf(const Engine::Transform& element) {
    const auto& rect = dynamic_cast<const Engine::RectTransform&>(element);
    return rect.TransformPoint(Engine::Vec3(rect.GetRect().Center(), 0));
}

inline Engine::Vec2 CenterOf(const Engine::SceneObject& element) { return CenterOf(element.GetTransform()); }

/// Whether a press in the middle of the element would land on it or on something below it: it is shown, on the screen,
/// takes hits, and nothing covers it.
inline bool CanReach(const Engine::SceneObject& element) {
    const auto hits = Engine::EventSystem::RaycastAll(CenterOf(element));
    return !hits.empty() && hits.front()->GetTransform().IsChildOf(element.GetTransform());
}

inline void Tap(const Engine::SceneObject& element) { Tap(CenterOf(element)); }

/// Presses, and moves in a straight line without letting go.
inline void Hold(Engine::Vec2 from, Engine::Vec2 to, int frames = 6) {
    Press(from);
    for (int i = 1; i <= frames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

inline void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 6) {
    Hold(from, to, frames);
    Release(to);
}

inline void Drag(const Engine::SceneObject& from, const Engine::SceneObject& to, int frames = 6) {
    Drag(CenterOf(from), CenterOf(to), frames);
}

}  // namespace Pointer
