/*
 * Feeds hand-made SDL events to offscreen windows and checks the pointer events that come out.
 * Dispatch takes the events one by one, and the next StepFrames makes them visible as that frame's
 * list, which PointerEvents turns into text for comparing. On the way, positions go from the
 * surface, counted from its top left, to the picture within it, counted from its bottom left, and
 * each finger that comes down gets a new pointer number.
 */
#include <SDL2/SDL.h>

#include <csignal>

#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace {

using Engine::PointerEvent;
using Engine::Rect;
using Engine::Window;
using testing::ElementsAre;
using testing::IsEmpty;

using WindowTest = EngineTest;

/// A finger's event, at a point in the window's share of its width and height.
SDL_Event Finger(SDL_EventType type, SDL_FingerID finger, Vec2 at) {
    SDL_Event event{};
    // SDL gives a finger's place as a share of the window, from 0 to 1, while mouse events carry
    // whole window units.
    event.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = at.x, .y = at.y};
    return event;
}

/// A mouse button's event, at a point in the window's units.
SDL_Event Button(SDL_EventType type, Uint32 mouse, glm::ivec2 at) {
    SDL_Event event{};
    event.button = {.type = type,
                    .which = mouse,
                    .button = SDL_BUTTON_LEFT,
                    .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                    .x = at.x,
                    .y = at.y};
    return event;
}

SDL_Event Motion(Uint32 mouse, glm::ivec2 at) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = at.x, .y = at.y};
    return event;
}

SDL_Event Focus(bool hasFocus) {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT,
                    .event = static_cast<Uint8>(hasFocus ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST)};
    return event;
}

/// This frame's pointer events, as "press 1 (150.0, 200.0)".
std::vector<std::string> PointerEvents() {
    // The names are looked up by the enum's value, so they must stand in the order of
    // PointerEvent::Kind; at() throws for a kind beyond them.
    constexpr std::array<std::string_view, 4> kinds{"press", "move", "release", "cancel"};
    std::vector<std::string> events;
    for (const PointerEvent& event : Engine::Input::PointerEvents()) {
        events.push_back(fmt::format("{} {} ({:.1f}, {:.1f})", kinds.at(static_cast<std::size_t>(event.kind)),
                                     event.pointerId, event.position.x, event.position.y));
    }
    return events;
}

TEST_F(WindowTest, AWideSurfaceShowsACentredPictureAndTheProgramKeepsItsSignals) {
    EXPECT_EQ(Window::Current(), nullptr);
    const Window& window = Window::Open({.width = 1000, .height = 400, .isOffscreen = true});
    EXPECT_EQ(Window::Current(), &window);
    // The picture is at most three quarters as wide as it is high: 400 * 3 / 4 = 300, and (1000 -
    // 300) / 2 = 350 is left on either side.
    EXPECT_EQ(window.Viewport(), (Rect{{350, 0}, {300, 400}}));
    // The safe area is measured within the picture, so it starts at 0 and not at 350.
    EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{{0, 0}, {300, 400}}));
    // signal returns the handler that was set before. SIG_DFL shows that opening the window left
    // SIGTERM alone, and this call changes nothing.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);

    RestartApplication();
    // The size that holds while no window is open.
    EXPECT_EQ(Engine::Screen::Size(), Vec2(540, 960));
    // 90 is less than three quarters of 210, so the picture fills this surface.
    EXPECT_EQ(Window::Open({.width = 90, .height = 210, .isOffscreen = true}).Viewport(), (Rect{{0, 0}, {90, 210}}));
}

// On a surface of 1000 by 400 the picture is the 300 pixels in the middle; a screen point is from its bottom left.
TEST_F(WindowTest, EachFingerIsAPointerOfItsOwnAndTheMouseThatTouchesMakeIsDropped) {
    Window& window = Window::Open({.width = 1000, .height = 400, .isOffscreen = true});
    // As SDL sends them: each touch also as the mouse, unless told not to.
    for (const SDL_Event& event :
         {Finger(SDL_FINGERDOWN, 7, {0.5f, 0.5f}), Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, {500, 200}),
          Finger(SDL_FINGERDOWN, 8, {0.4f, 0.25f}), Finger(SDL_FINGERMOTION, 7, {0.45f, 0.5f}),
          Motion(SDL_TOUCH_MOUSEID, {450, 200}), Finger(SDL_FINGERUP, 7, {0.45f, 0.5f}),
          Button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, {450, 200}), Finger(SDL_FINGERUP, 8, {0.4f, 0.25f}),
          Finger(SDL_FINGERDOWN, 7, {0.5f, 0.75f}), Finger(SDL_FINGERUP, 7, {0.5f, 0.75f})}) {
        window.Dispatch(event);
    }
    StepFrames();
    // Finger 7 at (0.5, 0.5) is at 500 - 350 = 150 across and 400 - 200 = 200 up; finger 8 at
    // (0.4, 0.25) is at 400 - 350 = 50 and 400 - 100 = 300. Numbers are given out at the press, so
    // SDL's id 7 is first pointer 1 and later pointer 3.
    EXPECT_THAT(PointerEvents(), ElementsAre("press 1 (150.0, 200.0)", "press 2 (50.0, 300.0)", "move 1 (100.0, 200.0)",
                                             "release 1 (100.0, 200.0)", "release 2 (50.0, 300.0)",
                                             "press 3 (150.0, 100.0)", "release 3 (150.0, 100.0)"))
        << "a finger that comes down again is a new pointer";

    // The real mouse, at the middle of a unit, and fingers that were down before the window opened.
    for (const SDL_Event& event :
         {Motion(0, {400, 100}), Button(SDL_MOUSEBUTTONDOWN, 0, {500, 200}), Finger(SDL_FINGERMOTION, 9, {0.5f, 0.5f}),
          Finger(SDL_FINGERUP, 9, {0.5f, 0.5f}), Button(SDL_MOUSEBUTTONUP, 0, {500, 200})}) {
        window.Dispatch(event);
    }
    StepFrames();
    // The mouse is pointer 0 and gets half a unit added: 400 + 0.5 - 350 = 50.5 across, and 400 -
    // 100.5 = 299.5 up. Finger 9 leaves no trace, as its press was not seen.
    EXPECT_THAT(PointerEvents(),
                ElementsAre("move 0 (50.5, 299.5)", "press 0 (150.5, 199.5)", "release 0 (150.5, 199.5)"));
}

TEST_F(WindowTest, AFingerWhoseLiftingNeverCameEndsWhereItIsAsEveryFingerDoesWithTheFocus) {
    Window& window = Window::Open({.width = 1000, .height = 400, .isOffscreen = true});
    // SDL gives finger 7's id to a new finger: the first one lifted unseen.
    for (const SDL_Event& event :
         {Finger(SDL_FINGERDOWN, 7, {0.5f, 0.5f}), Finger(SDL_FINGERMOTION, 7, {0.45f, 0.5f}),
          Finger(SDL_FINGERDOWN, 8, {0.4f, 0.25f}), Finger(SDL_FINGERDOWN, 7, {0.5f, 0.75f})}) {
        window.Dispatch(event);
    }
    StepFrames();
    // The old pointer is cancelled at its last known place, before the new press, so that no press
    // is left without an end.
    EXPECT_THAT(PointerEvents(), ElementsAre("press 1 (150.0, 200.0)", "move 1 (100.0, 200.0)", "press 2 (50.0, 300.0)",
                                             "cancel 1 (100.0, 200.0)", "press 3 (150.0, 100.0)"));

    window.Dispatch(Finger(SDL_FINGERMOTION, 7, {0.45f, 0.75f}));
    window.Dispatch(Focus(false));
    StepFrames();
    // The move sent before the loss of focus still counts, and pointer 3 is cancelled where that
    // move took it. Pointer 1 has already ended and gets no second cancel.
    EXPECT_THAT(PointerEvents(),
                ElementsAre("move 3 (100.0, 100.0)", "cancel 3 (100.0, 100.0)", "cancel 2 (50.0, 300.0)"));
    EXPECT_FALSE(Engine::Input::IsPointerDown());
    EXPECT_EQ(Engine::Input::PointerPosition(), Vec2(100, 100)) << "where the last finger to report went";

    // What the fingers of then say later is no one's; a new finger is a new pointer.
    for (const SDL_Event& event : {Finger(SDL_FINGERMOTION, 8, {0.5f, 0.5f}), Finger(SDL_FINGERUP, 7, {0.5f, 0.5f}),
                                   Focus(true), Finger(SDL_FINGERUP, 8, {0.5f, 0.5f})}) {
        window.Dispatch(event);
    }
    StepFrames();
    // Losing focus forgets the fingers, and gaining it again does not bring them back.
    EXPECT_THAT(PointerEvents(), IsEmpty());
    window.Dispatch(Finger(SDL_FINGERDOWN, 8, {0.5f, 0.5f}));
    StepFrames();
    // The numbering goes on from 3; a loss of focus does not start it anew.
    EXPECT_THAT(PointerEvents(), ElementsAre("press 4 (150.0, 200.0)"));
}

TEST_F(WindowTest, WithoutADisplayItSaysSoRatherThanDrawUnseen) {
    for (const char* driver : {"dummy", "offscreen", "no-such-driver"}) {
        // The first two are SDL drivers that show nothing on a screen, and the last does not
        // exist; all three must end in the same error.
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_THAT([] { Window::Open({}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
        // A failed opening must not leave a half-made window as the current one.
        EXPECT_EQ(Window::Current(), nullptr);
    }
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
