/*
 * Injects keys and pointers and checks what a frame then shows of them. Injected input stays
 * unseen until the next step, which turns it into that frame's events, pressed and released flags
 * and held state; the step after that clears the events and flags.
 */
#include "engine/platform/Input.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

namespace Input = Engine::Input;
using Engine::Key;
using Engine::PointerEvent;
using Kind = PointerEvent::Kind;
using testing::ElementsAre;

using InputTest = EngineTest;

std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const PointerEvent& event : Input::PointerEvents()) kinds.push_back(event.kind);
    return kinds;
}

TEST_F(InputTest, APressAndAReleaseWithinOneFrameAreBothSeenInThatFrameAlone) {
    // Six go in and three come out: the release without a press and the second press are dropped,
    // and the two moves become one.
    for (const Kind kind : {Kind::Release, Kind::Press, Kind::Press, Kind::Move, Kind::Move, Kind::Release}) {
        Input::InjectPointer(kind, {10, 20});
    }
    Input::InjectKey(Key::F, true);
    Input::InjectKey(Key::F, false);
    EXPECT_FALSE(Input::WasPointerPressed());
    StepFrames();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Press, Kind::Move, Kind::Release));
    EXPECT_TRUE(Input::WasKeyPressed(Key::F) && Input::WasKeyReleased(Key::F));
    EXPECT_FALSE(Input::IsPointerDown() || Input::IsKeyHeld(Key::F));

    // Counting starts after a first frame with input has been stepped, so only a later frame has
    // to do without allocations.
    const AllocationCounter allocations;
    Input::InjectPointer(Kind::Move, {30, 40});
    StepFrames();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasKeyPressed(Key::F));
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
}

TEST_F(InputTest, KeysSteerUntilTheFocusIsLostWhichAlsoCancelsADrag) {
    for (const Key key : {Key::A, Key::RightArrow, Key::S, Key::DownArrow}) Input::InjectKey(key, true);
    Input::InjectPointer(Kind::Press, {1, 1});
    // A pointer with an id of its own, so this press is not dropped as a repeat.
    Input::InjectPointer(Kind::Press, {2, 2}, 3);
    StepFrames();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Press, Kind::Press)) << "a second finger";
    Input::InjectKey(Key::A, true);
    StepFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::A)) << "a repeat is no press";
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    // S and the down arrow together still give -1, not -2; A and the right arrow cancel out.
    EXPECT_EQ(Input::GetAxis("Vertical"), -1);

    App().SetFocus(false);
    StepFrames();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Cancel, Kind::Cancel));
    EXPECT_FALSE(Input::IsPointerDown() || Input::WasPointerReleased());
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

}  // namespace
