#pragma once

#include <span>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace Engine {

/// A key by its place on the keyboard, named as on a US layout, so that WASD is a cross on every layout.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Space,
    Return,
    Escape,
    LeftArrow,
    RightArrow,
    DownArrow,
    UpArrow,
};

struct PointerEvent {
    enum class Kind {
        Press,
        Move,  ///< Also comes while the pointer is up.
        Release,
        Cancel,  ///< The press ends without a click: the window has lost the focus.
    };

    Kind kind = Kind::Move;
    Vec2 position;  ///< A screen point; outside the picture during a drag that has left it.
    int pointerId = MOUSE_POINTER;

    /// The left mouse button. Each finger on a touch screen is a pointer of its own, with an id above it.
    static constexpr int MOUSE_POINTER = 0;
};

/// The pointers (the mouse and every finger) and the keyboard, as they stand for this frame. Whatever is injected, by
/// the window or by a test, takes effect in the next `Phase::Input`.
namespace Input {

/// Where the last pointer to report has gone.
Vec2 PointerPosition();
/// Whether any pointer is down.
bool IsPointerDown();
bool WasPointerPressed();
bool WasPointerReleased();
/// This frame's events in order. For each pointer, every `Press` is followed by one `Release` or `Cancel` before the
/// next; the events of different pointers interleave.
std::span<const PointerEvent> PointerEvents();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

/// "Horizontal" or "Vertical", from WASD and the arrows: -1, 0 or 1. Throws for any other name.
float GetAxis(std::string_view name);

void InjectPointer(PointerEvent::Kind kind, Vec2 position, int pointerId = PointerEvent::MOUSE_POINTER);
void InjectKey(Key key, bool isDown);

/// `poll` runs in `Phase::Input`, also while the game is paused; what it injects counts for that same frame.
void AddSource(Action<> poll);

}  // namespace Input

}  // namespace Engine
