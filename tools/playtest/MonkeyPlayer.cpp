/*
 * Plays at random by turning each gesture into a queue of small actions, one for each frame. Act
 * runs one action per call and plans the next gesture when the queue is empty. The finger's state
 * is shared by all gestures, and Press and Release keep it so that presses and releases pair up.
 */
#include "playtest/MonkeyPlayer.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "playtest/Controls.h"
#include "playtest/Pointer.h"

namespace Playtest {

namespace {

using Kind = Engine::PointerEvent::Kind;

/// How often each gesture comes, out of their sum.
enum class Gesture { Tap, TapButton, Drag, Steer, Back, DropFocus };
// The weights add up to 17, so a steer comes 5 times in 17.
constexpr std::pair<Gesture, int> WEIGHTS[] = {{Gesture::Tap, 4},   {Gesture::TapButton, 4}, {Gesture::Drag, 2},
                                               {Gesture::Steer, 5}, {Gesture::Back, 1},      {Gesture::DropFocus, 1}};

}  // namespace

MonkeyPlayer::MonkeyPlayer(Session& session, std::uint64_t seed, double minutes)
    : _session(session), _random(seed), _minutes(minutes) {}

bool MonkeyPlayer::Act() {
    if (_session.Minutes() >= _minutes) {
        // The time may run out in the middle of a gesture, so the finger is lifted and focus given
        // back before it stops.
        Release();
        Engine::Application::Current().SetFocus(true);
        return false;
    }
    if (_session.Minutes() >= _nextReport) {
        fmt::print("[{:6.2f} min] {} gestures\n", _session.Minutes(), _gestures);
        _nextReport += 1;
    }
    if (_frames.empty()) Plan();
    const auto frame = std::move(_frames.front());
    _frames.pop_front();
    frame();
    return true;
}

// Draws from the generator in a fixed order; one draw more or less changes every later gesture of
// a seed.
void MonkeyPlayer::Plan() {
    int total = 0;
    for (const auto& weight : WEIGHTS) total += weight.second;
    int pick = _random.Range(0, total);
    // Takes each weight off the pick until it falls below zero. A pick of 9 goes to 5, 1 and then
    // -1, which is a drag.
    const auto gesture = std::ranges::find_if(WEIGHTS, [&](const auto& weight) { return (pick -= weight.second) < 0; });
    // At least one idle frame follows each gesture, so the queue is never empty after planning,
    // even when there was no button to tap.
    const int pause = _random.Range(1, 40);
    ++_gestures;
    switch (gesture->first) {
        case Gesture::Tap: {
            const Vec2 point = AnyPoint();
            _frames.emplace_back([this, point] { Press(point); });
            _frames.emplace_back([this] { Release(); });
            break;
        }
        case Gesture::TapButton: {
            const Ref<SceneObject> screen = TopScreen();
            const auto buttons = screen ? TappableButtons(*screen) : std::vector<Ref<SceneObject>>();
            if (buttons.empty()) break;
            const Vec2 point = Pointer::CenterOf(
                *buttons[static_cast<std::size_t>(_random.Range(0, static_cast<int>(buttons.size())))]);
            _frames.emplace_back([this, point] { Press(point); });
            _frames.emplace_back([this] { Release(); });
            break;
        }
        case Gesture::Drag:
        case Gesture::Steer: {
            const Vec2 from = AnyPoint();
            // The small offset keeps a zero vector from being normalized; a steer always ends 120
            // from its start.
            const Vec2 to = gesture->first == Gesture::Drag
                                ? AnyPoint()
                                : from + glm::normalize(_random.InsideUnitCircle() + Vec2(1e-3f)) * 120.0f;
            const int frames = gesture->first == Gesture::Drag ? _random.Range(4, 30) : _random.Range(30, 240);
            _frames.emplace_back([this, from] { Press(from); });
            for (int i = 1; i <= frames; ++i) {
                // The finger arrives after a quarter of the frames and then holds still. With 40
                // frames it is halfway at the 5th and there from the 10th on.
                const Vec2 point = glm::mix(from, to, std::min(1.0f, 4.0f * static_cast<float>(i) / frames));
                _frames.emplace_back([this, point] {
                    // Storing the point as it moves makes the later release happen where the
                    // finger ended.
                    if (_finger) Engine::Input::InjectPointer(Kind::Move, *_finger = point);
                });
            }
            _frames.emplace_back([this] { Release(); });
            break;
        }
        case Gesture::Back:
            _frames.emplace_back([] { Engine::Input::InjectKey(Engine::Key::Escape, true); });
            _frames.emplace_back([] { Engine::Input::InjectKey(Engine::Key::Escape, false); });
            break;
        case Gesture::DropFocus:
            _frames.emplace_back([this] {
                Release();
                Engine::Application::Current().SetFocus(false);
            });
            for (int i = _random.Range(10, 120); i > 0; --i) _frames.emplace_back([] {});
            _frames.emplace_back([] { Engine::Application::Current().SetFocus(true); });
            break;
    }
    for (int i = 0; i < pause; ++i) _frames.emplace_back([] {});
}

Vec2 MonkeyPlayer::AnyPoint() { return Engine::Screen::Size() * Vec2(_random.Value(), _random.Value()); }

void MonkeyPlayer::Press(Vec2 point) {
    // Lifts a finger that is still down, so two presses never follow each other without a release.
    Release();
    Engine::Input::InjectPointer(Kind::Press, point);
    _finger = point;
}

void MonkeyPlayer::Release() {
    // Empties the finger as it reads it, so a second call does nothing.
    if (_finger) Engine::Input::InjectPointer(Kind::Release, *std::exchange(_finger, std::nullopt));
}

}  // namespace Playtest
