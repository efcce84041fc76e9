/*
 * Sends presses, moves and releases to a canvas and checks what is hit, clicked and dragged. The
 * fixture's button counts its clicks, and a Dragged put on Item, the button's parent, records the
 * drags that begin on the button's face, so clicking and dragging compete for the same touch.
 * Pointer state carries over from call to call: a finger stays down until it is released or
 * cancelled, and most tests rely on that sequence.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "playtest/Pointer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of begin and end or cancel in heard, and sums the deltas in travel, so that
// movement lost or counted twice shows up as a wrong total.
struct Dragged final : Component, IDragHandler {
    void OnBeginDrag(const PointerEventData&) override { heard.emplace_back("begin"); }
    void OnDrag(const PointerEventData& event) override { travel += event.delta; }
    void OnEndDrag(const PointerEventData& event) override { heard.emplace_back(event.isCancelled ? "cancel" : "end"); }

    std::vector<std::string> heard;
    Vec2 travel;
};

class PointerTest : public EngineTest {
protected:
    // The centre of the 540 by 960 screen, over the button. CORNER is over Back alone.
    static constexpr Vec2 MIDDLE{270, 480};
    static constexpr Vec2 CORNER{10, 10};

    PointerTest() {
        // The canvas is a member with an initializer, so it has been spawned by the time this body
        // looks up its children.
        Find("Item/Button").GetComponent<Button>()->OnClick.Add({&Find("Item"), [this] { ++clicks; }});
    }

    // The result is dereferenced without a check, so the path has to exist. Inactive children such
    // as Blocker are found as well.
    SceneObject& Find(std::string_view path) { return canvas.GetTransform().Find(path)->GetSceneObject(); }

    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& hit : EventSystem::RaycastAll(point)) names.push_back(hit->Name());
        return names;
    }

    // Later siblings lie in front. Face is 200 units, which is 100 pixels on this screen, and
    // Blocker is inactive and fully transparent until a test needs it.
    SceneObject& canvas =
        Spawn(R"({"rect": {}, "components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}},
        "children": [
            {"name": "Back", "rect": {"stretch": 0}, "components": {"HitArea": {}}},
            {"name": "Item", "rect": {}, "components": {"CanvasGroup": {}}, "children": [
                {"name": "Button", "rect": {}, "components": {"Button": {}}, "children": [
                    {"name": "Face", "rect": {"size": 200}, "components": {"Image": {}}},
                    {"name": "Text", "rect": {}, "components": {"Label": {}}}]}]},
            {"name": "Blocker", "active": false, "rect": {"stretch": 0}, "components": {"Image": {"alpha": 0}}}]})");
    int clicks = 0;
};

TEST_F(PointerTest, HitsComeFrontFirstAndRespectGroupsAndSorting) {
    // Face reaches 50 pixels from the middle, so 49 is inside and 51 outside. The label lies over
    // Face but is not reported as a hit.
    EXPECT_THAT(HitsAt(MIDDLE + 49.0f), ElementsAre("Face", "Back"));
    EXPECT_THAT(HitsAt(MIDDLE + 51.0f), ElementsAre("Back"));

    Find("Blocker").SetActive(true);
    // An image with alpha 0 is still hit.
    EXPECT_THAT(HitsAt(MIDDLE), ElementsAre("Blocker", "Face", "Back"));

    auto& lifted = Find("Item/Button").AddComponent<Canvas>();
    lifted.SetOverrideSorting(true);
    lifted.SetSortingOrder(100);
    // The button now has a canvas of its own, which gets a raycaster too. With order 100 it rises
    // above Blocker.
    Find("Item/Button").AddComponent<GraphicRaycaster>();
    EXPECT_THAT(HitsAt(MIDDLE), ElementsAre("Face", "Blocker", "Back"));

    Find("Item").GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // The group on Item still governs the face below the nested canvas.
    EXPECT_THAT(HitsAt(MIDDLE), ElementsAre("Blocker", "Back"));
}

TEST_F(PointerTest, ACameraCanvasLiesBelowEveryOverlay) {
    Spawn(R"({"name": "Stick", "rect": {}, "components": {"HitArea": {}, "GraphicRaycaster": {},
        "Canvas": {"renderMode": "ScreenSpaceCamera", "sortingOrder": 999}}})");
    // Even sorting order 999 does not lift a camera canvas over an overlay with the default order.
    EXPECT_THAT(HitsAt(CORNER), ElementsAre("Back", "Stick"));
    // A raycaster reports its own canvas only, here Back without Stick.
    EXPECT_EQ(canvas.GetComponent<GraphicRaycaster>()->Raycast(CORNER).size(), 1);
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Pointer::Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);

    // None of these may click: released elsewhere, pressed elsewhere, cancelled, and tapped while
    // the button is not interactable.
    Pointer::Press(MIDDLE);
    Pointer::Release(CORNER);
    Pointer::Press(CORNER);
    Pointer::Release(MIDDLE);
    Pointer::Press(MIDDLE);
    Pointer::Send(PointerEvent::Kind::Cancel, MIDDLE);
    Find("Item/Button").GetComponent<Button>()->SetInteractable(false);
    Pointer::Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APressedButtonSquashesWithoutTouchingItsTransform) {
    const Ref<Button> button = Find("Item/Button").GetComponent<Button>();
    Pointer::Press(MIDDLE);
    StepSeconds(0.2f);
    EXPECT_LT(button->Squash(), 0.95f);
    // The squash is kept apart from the transform, so the scale that layout or animation sees
    // stays 1.
    EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(1));
    Pointer::Release(CORNER);
    StepSeconds(0.3f);
    EXPECT_EQ(button->Squash(), 1);
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdLosesNoDistanceAndIsNoClick) {
    const auto& item = Find("Item").AddComponent<Dragged>();
    Pointer::Press(MIDDLE);
    // Four pixels along both axes stay below the drag threshold, so this is still a click.
    Pointer::Release(MIDDLE + 4.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(item.heard, IsEmpty());

    Pointer::Press(MIDDLE);
    Pointer::Move(MIDDLE + 4.0f);
    Pointer::Move(CORNER);
    Pointer::Release(MIDDLE + 20.0f);
    EXPECT_THAT(item.heard, ElementsAre("begin", "end"));
    // The travel is the whole way from the press to the release, 20 on each axis. It includes the
    // 4 pixels moved before the drag began and the last stretch, which only the release reports.
    EXPECT_THAT(item.travel, IsNear(Vec2(20)));
    // The release is over the button again, but the drag has used up the click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADragAlwaysEndsOnce) {
    auto& item = Find("Item").AddComponent<Dragged>();
    const std::vector<std::pair<std::function<void()>, std::string>> endings{
        {[] { Pointer::Release(Vec2(-300)); }, "end"},
        {[this] { App().SetFocus(false); }, "cancel"},
        {[this] { Find("Item").SetActive(false); }, "cancel"},
    };
    for (const auto& [interrupt, expected] : endings) {
        Pointer::Press(MIDDLE);
        Pointer::Move(CORNER);
        interrupt();
        // The extra frames give an ending the chance to be reported twice.
        StepFrames(2);
        EXPECT_THAT(item.heard, ElementsAre("begin", expected));
        App().SetFocus(true);
        Find("Item").SetActive(true);
        // After a cancel the finger is still down from the sender's side. Its late release must
        // add nothing, so heard still has two entries, and the exchange empties it for the next
        // round.
        Pointer::Release(MIDDLE);
        EXPECT_EQ(std::exchange(item.heard, {}).size(), 2);
    }
}

TEST_F(PointerTest, EachFingerPressesDragsAndClicksOnItsOwn) {
    auto& item = Find("Item").AddComponent<Dragged>();
    constexpr int first = 1;
    constexpr int second = 2;
    Pointer::Press(MIDDLE, first);
    Pointer::Move(CORNER, first);
    // The second finger lands on what the first holds: it reaches nothing, and its lifting ends nothing.
    Pointer::Press(MIDDLE, second);
    Pointer::Move(MIDDLE + 40.0f, second);
    Pointer::Release(MIDDLE, second);
    EXPECT_THAT(item.heard, ElementsAre("begin"));
    Pointer::Move(CORNER + 10.0f, first);
    // Only the first finger's way counts; the second finger's move by 40 does not enter it.
    EXPECT_THAT(item.travel, IsNear(CORNER + 10.0f - MIDDLE));
    Pointer::Release(CORNER, first);
    EXPECT_THAT(item.heard, ElementsAre("begin", "end"));
    EXPECT_EQ(clicks, 0);

    // Taps interleaved with another finger's: the button is clicked once for each finger that held it.
    for (const Vec2& elsewhere : {CORNER, MIDDLE}) {
        Pointer::Press(MIDDLE, first);
        Pointer::Press(elsewhere, second);
        Pointer::Release(MIDDLE, first);
        Pointer::Release(elsewhere, second);
    }
    Pointer::Tap(MIDDLE, second);
    // Each round gives one click, by the first finger, since in the second round the other finger
    // lands on a button already held. The final tap is the third and shows that the second finger
    // is free again.
    EXPECT_EQ(clicks, 3);
}

TEST_F(PointerTest, LosingTheFocusCancelsEachFingerWhereItIs) {
    auto& item = Find("Item").AddComponent<Dragged>();
    Pointer::Press(MIDDLE, 1);
    Pointer::Move(MIDDLE + 30.0f, 1);
    Pointer::Press(CORNER, 2);
    App().SetFocus(false);
    StepFrames();
    EXPECT_THAT(item.heard, ElementsAre("begin", "cancel"));
    // Cancelling at the other finger's point, CORNER, would add a large delta to the 30 already
    // travelled.
    EXPECT_THAT(item.travel, IsNear(Vec2(30))) << "the dragging finger is not moved to the other's point";
}

TEST_F(PointerTest, OnlyThePointersThatAreDownAreFollowedHoweverManyCameBefore) {
    using Kind = PointerEvent::Kind;
    const EventSystem& events = EventSystem::Current();
    Pointer::Press(CORNER, 1);
    int finger = 1;
    constexpr int frames = 40;
    constexpr int tapsInAFrame = 50;
    for (int frame = 0; frame < frames; ++frame) {
        for (int tap = 0; tap < tapsInAFrame; ++tap) {
            // Events are queued here and handled in the next step, so 50 fingers press and release
            // within a single frame, each under a new number.
            Input::InjectPointer(Kind::Press, MIDDLE, ++finger);
            Input::InjectPointer(Kind::Release, MIDDLE, finger);
        }
        Input::InjectPointer(Kind::Move, CORNER, PointerEvent::MOUSE_POINTER);  // The mouse is up: it hovers.
        // Fingers held when the focus goes.
        Input::InjectPointer(Kind::Press, CORNER, ++finger);
        Input::InjectPointer(Kind::Press, CORNER, ++finger);
        // The queued presses have to be handled before the focus goes, or there would be no held
        // fingers to drop.
        StepFrames();
        App().SetFocus(false);
        StepFrames();
        App().SetFocus(true);
        // The loss of focus also cancelled finger 1, so it is pressed anew to leave exactly one
        // finger down after each round.
        Pointer::Press(CORNER, 1);
    }
    EXPECT_EQ(clicks, frames * tapsInAFrame);
    EXPECT_EQ(events.PressCount(), 1) << "the finger that is down";
    Pointer::Release(CORNER, 1);
    EXPECT_EQ(events.PressCount(), 0);
}

TEST_F(PointerTest, ATapIsClickedAlthoughAPanelCameOverTheButtonBeforeTheFingerLifted) {
    Pointer::Press(MIDDLE);
    Find("Blocker").SetActive(true);
    StepFrames();
    Pointer::Release(MIDDLE);
    // Blocker is now the front hit at this point, yet the click goes to the button that was
    // pressed.
    EXPECT_EQ(clicks, 1);

    Pointer::Press(MIDDLE);
    Pointer::Release(CORNER);
    EXPECT_EQ(clicks, 1) << "lifted away from the button";
}

}  // namespace
