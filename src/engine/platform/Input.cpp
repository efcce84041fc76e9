/*
 * Collects pointer and key input between frames and publishes it as one fixed snapshot per frame.
 * Injected events change the state `next`; in the input phase Advance polls the sources, copies
 * `next` to `current` and clears what belongs to a single frame. The queries read `current` alone,
 * so their answers stay the same throughout a frame. InjectPointer and InjectKey drop reports that
 * change nothing, which keeps presses and releases paired.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine::Input {

namespace {

using Kind = PointerEvent::Kind;
using KeySet = std::bitset<static_cast<int>(Key::UpArrow) + 1>;

/// A pointer that is down, where it last reported.
struct DownPointer {
    int pointerId;
    Vec2 position;
};

struct InputState {
    std::vector<PointerEvent> pointerEvents;
    std::vector<DownPointer> downPointers;
    Vec2 pointerPosition;
    KeySet heldKeys;
    KeySet pressedKeys;
    KeySet releasedKeys;
};

struct InputSystem final : Subsystem {
    InputSystem() {
        constexpr std::size_t eventsInABusyFrame = 32;
        constexpr std::size_t fingersOnAScreen = 10;
        for (InputState* state : {&current, &next}) {
            state->pointerEvents.reserve(eventsInABusyFrame);
            state->downPointers.reserve(fingersOnAScreen);
        }
        Application::Current().Schedule(Phase::Input, {this, &InputSystem::Advance});
        Application::Current().FocusChanged.Add({this, &InputSystem::OnFocusChanged});
    }

    void Advance() {
        // The sources come first, so what they inject is part of the copy made below.
        sources();
        // While the game is paused no frame would see the events, so they wait.
        if (std::exchange(frame, Time::Frame()) == Time::Frame()) return;
        // A copy, not a swap: held keys, down pointers and the position must carry on in `next`,
        // while events, presses and releases start afresh.
        current = next;
        next.pointerEvents.clear();
        next.pressedKeys.reset();
        next.releasedKeys.reset();
    }

    /// Without the focus no release would ever arrive. Each pointer ends where it is, and the cancels tell nothing of
    /// where the last pointer to report has gone.
    void OnFocusChanged(bool hasFocus) {
        if (hasFocus) return;
        const Vec2 reported = next.pointerPosition;
        while (!next.downPointers.empty()) {
            // A copy, because the cancel erases this entry from the list. That erasure is also
            // what ends the loop.
            const DownPointer last = next.downPointers.back();
            InjectPointer(Kind::Cancel, last.position, last.pointerId);
        }
        next.pointerPosition = reported;
        // Keys pressed since the last frame stay in `pressedKeys`, so such a key shows as both
        // pressed and released.
        next.releasedKeys |= std::exchange(next.heldKeys, {});
    }

    Signal<> sources;
    InputState current;
    InputState next;
    std::int64_t frame = -1;
};

InputSystem& System() { return Application::System<InputSystem>(); }

// Counts the events of every pointer. A Cancel is not a Release, so a press that lost the focus
// does not look like a click.
bool HasEvent(Kind kind) { return std::ranges::count(PointerEvents(), kind, &PointerEvent::kind) > 0; }

// The letter and its arrow count once together, which keeps an axis within -1 to 1. D with the
// left arrow gives 1 - 1 = 0.
float Held(Key letter, Key arrow) { return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1 : 0; }

}  // namespace

Vec2 PointerPosition() { return System().current.pointerPosition; }
// A press and release within one frame leave this false, though both events are reported.
bool IsPointerDown() { return !System().current.downPointers.empty(); }
bool WasPointerPressed() { return HasEvent(Kind::Press); }
bool WasPointerReleased() { return HasEvent(Kind::Release); }
// The span looks into `current`, which the next Advance overwrites, so do not keep it beyond the
// frame.
std::span<const PointerEvent> PointerEvents() { return System().current.pointerEvents; }

bool IsKeyHeld(Key key) { return System().current.heldKeys.test(static_cast<int>(key)); }
bool WasKeyPressed(Key key) { return System().current.pressedKeys.test(static_cast<int>(key)); }
bool WasKeyReleased(Key key) { return System().current.releasedKeys.test(static_cast<int>(key)); }

float GetAxis(std::string_view name) {
    if (name == "Horizontal") return Held(Key::D, Key::RightArrow) - Held(Key::A, Key::LeftArrow);
    if (name == "Vertical") return Held(Key::W, Key::UpArrow) - Held(Key::S, Key::DownArrow);
    throw std::invalid_argument("There is no input axis \"" + std::string(name) + "\"");
}

void InjectPointer(Kind kind, Vec2 position, int pointerId) {
    InputState& next = System().next;
    next.pointerPosition = position;
    const auto down = std::ranges::find(next.downPointers, pointerId, &DownPointer::pointerId);
    const bool wasDown = down != next.downPointers.end();
    if (kind == Kind::Move) {
        if (wasDown) down->position = position;
        // Only a move directly before this one, by the same pointer, is replaced. Move, Press,
        // Move stays three events, so the press keeps its place; moves of two fingers in turn are
        // all kept.
        if (!next.pointerEvents.empty() && next.pointerEvents.back().kind == Kind::Move &&
            next.pointerEvents.back().pointerId == pointerId) {
            next.pointerEvents.pop_back();  // A mouse reports far more often than frames are drawn.
        }
    } else {
        // Drops a press of a pointer that is already down, and a release or cancel of one that is
        // not. This gives the strict alternation that PointerEvents promises. The position above
        // has been updated all the same.
        if (wasDown == (kind == Kind::Press)) return;
        if (wasDown) {
            next.downPointers.erase(down);
        } else {
            next.downPointers.push_back({pointerId, position});
        }
    }
    next.pointerEvents.push_back({kind, position, pointerId});
}

void InjectKey(Key key, bool isDown) {
    InputState& next = System().next;
    const int index = static_cast<int>(key);
    // Ignores the repeats that a keyboard sends while a key is held. A key that goes down and up
    // between two frames ends up not held, but both pressed and released.
    if (next.heldKeys.test(index) == isDown) return;
    next.heldKeys.set(index, isDown);
    (isDown ? next.pressedKeys : next.releasedKeys).set(index);
}

void AddSource(Action<> poll) { System().sources.Add(std::move(poll)); }

}  // namespace Engine::Input
