#include "engine/platform/Input.h"

#include <bitset>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine::Input {

namespace {

using Kind = PointerEvent::Kind;
using KeySet = std::bitset<static_cast<int>(Key::UpArrow) + 1>;

struct InputState {
    std::vector<PointerEvent> pointerEvents;
    Vec2 pointerPosition;
    bool isPointerDown = false;
    KeySet heldKeys;
    KeySet pressedKeys;
    KeySet releasedKeys;
};

struct InputSystem final : Subsystem {
    InputSystem() {
        constexpr std::size_t eventsInABusyFrame = 32;
        current.pointerEvents.reserve(eventsInABusyFrame);
        next.pointerEvents.reserve(eventsInABusyFrame);
        Application::Current().Schedule(Phase::Input, {this, &InputSystem::Advance});
        Application::Current().FocusChanged.Add({this, &InputSystem::OnFocusChanged});
    }

    void Advance() {
        sources();
        // While the game is paused no frame would see the events, so they wait.
        if (std::exchange(frame, Time::Frame()) == Time::Frame()) return;
        current = next;
        next.pointerEvents.clear();
        next.pressedKeys.reset();
        next.releasedKeys.reset();
    }

    /// Without the focus no release would ever arrive.
    void OnFocusChanged(bool hasFocus) {
        if (hasFocus) return;
        InjectPointer(Kind::Cancel, next.pointerPosition);
        next.releasedKeys |= std::exchange(next.heldKeys, {});
    }

    Signal<> sources;
    InputState current;
    InputState next;
    std::int64_t frame = -1;
};

InputSystem& System() { return Application::System<InputSystem>(); }

bool HasEvent(Kind kind) { return std::ranges::count(PointerEvents(), kind, &PointerEvent::kind) > 0; }

float Held(Key letter, Key arrow) { return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1 : 0; }

}  // namespace

Vec2 PointerPosition() { return System().current.pointerPosition; }
bool IsPointerDown() { return System().current.isPointerDown; }
bool WasPointerPressed() { return HasEvent(Kind::Press); }
bool WasPointerReleased() { return HasEvent(Kind::Release); }
std::span<const PointerEvent> PointerEvents() { return System().current.pointerEvents; }

bool IsKeyHeld(Key key) { return System().current.heldKeys.test(static_cast<int>(key)); }
bool WasKeyPressed(Key key) { return System().current.pressedKeys.test(static_cast<int>(key)); }
bool WasKeyReleased(Key key) { return System().current.releasedKeys.test(static_cast<int>(key)); }

float GetAxis(std::string_view name) {
    if (name == "Horizontal") return Held(Key::D, Key::RightArrow) - Held(Key::A, Key::LeftArrow);
    if (name == "Vertical") return Held(Key::W, Key::UpArrow) - Held(Key::S, Key::DownArrow);
    throw std::invalid_argument("There is no input axis \"" + std::string(name) + "\"");
}

void InjectPointer(Kind kind, Vec2 position) {
    InputState& next = System().next;
    next.pointerPosition = position;
    if (kind != Kind::Move) {
        const bool isDown = kind == Kind::Press;
        if (std::exchange(next.isPointerDown, isDown) == isDown) return;
    } else if (!next.pointerEvents.empty() && next.pointerEvents.back().kind == Kind::Move) {
        next.pointerEvents.pop_back();  // A mouse reports far more often than frames are drawn.
    }
    next.pointerEvents.push_back({kind, position});
}

void InjectKey(Key key, bool isDown) {
    InputState& next = System().next;
    const int index = static_cast<int>(key);
    if (next.heldKeys.test(index) == isDown) return;
    next.heldKeys.set(index, isDown);
    (isDown ? next.pressedKeys : next.releasedKeys).set(index);
}

void AddSource(Action<> poll) { System().sources.Add(std::move(poll)); }

}  // namespace Engine::Input
