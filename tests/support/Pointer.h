#pragma once

#include "engine/core/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/RectTransform.h"

/// A finger on the screen. Each movement takes a frame.
namespace Pointer {

inline void Send(Engine::PointerEvent::Kind kind, Engine::Vec2 point) {
    Engine::Input::InjectPointer(kind, point);
    Engine::Application::Current().Step();
}

inline void Press(Engine::Vec2 point) { Send(Engine::PointerEvent::Kind::Press, point); }
inline void Move(Engine::Vec2 point) { Send(Engine::PointerEvent::Kind::Move, point); }
inline void Release(Engine::Vec2 point) { Send(Engine::PointerEvent::Kind::Release, point); }

inline void Tap(Engine::Vec2 point) {
    Press(point);
    Release(point);
}

/// The screen point in the middle of an element of a screen canvas.
inline Engine::Vec2 CenterOf(const Engine::Transform& element) {
    const auto& rect = dynamic_cast<const Engine::RectTransform&>(element);
    return rect.TransformPoint(Engine::Vec3(rect.GetRect().Center(), 0));
}

}  // namespace Pointer
