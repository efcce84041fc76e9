/*
 * Checks how tutorials take hold of a control and let it go, both through tutorials that a mission
 * starts and through direct calls to FocusObject and DisableFocus. The controller's one arrow
 * moves under the control it points at, and goes back to the controller, hidden, when the focus
 * ends. A control that must show above the blocker is lifted by a canvas, which has to be undone
 * afterwards. Each test calls StartWith first, because the controller and the HUD come from the
 * launched game.
 */
#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneManager.h"
#include "playtest/Pointer.h"
#include "support/GameTest.h"
#include "ui/screenstack/BaseScreenItem.h"
#include "ui/tutorials/SwarmLevelUITutorial.h"
#include "ui/tutorials/UiTutorialController.h"
#include "ui/tutorials/UpgradeStatTutorial.h"

namespace {

using namespace Managements::Gameplay::Tutorial;
using Korvane::UIDomain::Abstraction::IScreenStack;
using Korvane::UIDomain::Core::BaseScreenItem;
using testing::ElementsAre;
using testing::IsEmpty;

class UiTutorialTest : public GameTest {
protected:
    /// Starts the game with one mission that has this tutorial.
    void StartWith(std::string_view mission, std::string_view tutorial) {
        // The tutorial is raw JSON, so the text "null" gives a mission without one, which leaves
        // the controller free for a test to drive by hand.
        UseMissions(fmt::format(R"({{"type": "{}", "TargetCount": 1, "_tutorial": {}}})", mission, tutorial));
        Launch();
    }

    static UiTutorialController& Controller() { return Service<UiTutorialController>(); }
    static SceneObject& Blocker() { return Controller().GetTransform().Find("Blocker")->GetSceneObject(); }
    /// Where the arrow waits while it points at nothing.
    static SceneObject& HiddenArrow() { return Controller().GetTransform().Find("Arrow")->GetSceneObject(); }
    /// What the arrow points at, and whether everything else is blocked.
    static std::string Focus() {
        const Ref<SceneObject> target = Controller().TargetObject();
        // Names the target whether or not the arrow is on it; ArrowIsOn checks that separately.
        return fmt::format("{}{}", target ? target->Name() : "", Blocker().ActiveSelf() ? " over the blocker" : "");
    }
    static bool ArrowIsOn(const SceneObject& control) {
        return control.GetComponentInChildren<UiTutorialArrow>() != nullptr;
    }

    // The screen and the path are used unchecked, so the screen must be in the stack and the path
    // must exist.
    static SceneObject& OnScreen(std::string_view screen, std::string_view path) {
        return Service<IScreenStack>()
            .FindScreenInStack<BaseScreenItem>(screen)
            ->GetTransform()
            .Find(path)
            ->GetSceneObject();
    }
    static SceneObject& Hud(std::string_view path) { return OnScreen("MainMenuScreen", path); }
    static SceneObject& UpgradeScreen(std::string_view path) { return OnScreen("SwarmUpgradeScreen", path); }
};

TEST_F(UiTutorialTest, TheStatTutorialLeadsThroughTheHudButtonToTheStatsBuyButtonAndLetsGo) {
    // The text closes the tutorial's object early, so "_targetUpgradeType" and "_targetSwarmType"
    // become fields of the mission, beside "_tutorial".
    StartWith("UpgradeStatMission", R"({"type": "UpgradeStatTutorial"}, "_targetUpgradeType": "Damage",
                                        "_targetSwarmType": "Follower")");
    SceneObject& hudButton = Hud("HUD/UpgradeButton");
    EXPECT_EQ(Focus(), "UpgradeButton over the blocker");
    EXPECT_TRUE(ArrowIsOn(hudButton));
    EXPECT_TRUE(Pointer::CanReach(hudButton));
    EXPECT_FALSE(Pointer::CanReach(Hud("HUD/SettingsButton")));

    Pointer::Tap(hudButton);
    StepSeconds(1);
    ASSERT_TRUE(Service<IScreenStack>().IsScreenInList("SwarmUpgradeScreen"));
    // The button that was lifted for this step is back in its own canvas.
    EXPECT_FALSE(hudButton.GetComponent<Engine::Canvas>());

    // Held from before the tap, because the controller has no target once the tutorial lets go,
    // and the later checks still need the button.
    const Ref<Transform> buy = Controller().TargetObject()->GetTransform();
    EXPECT_TRUE(buy->IsChildOf(UpgradeScreen("Panel/Content/SwarmRows").GetTransform()));
    EXPECT_TRUE(Blocker().ActiveSelf());
    EXPECT_TRUE(ArrowIsOn(buy->GetSceneObject()));
    EXPECT_TRUE(Pointer::CanReach(buy->GetSceneObject()));
    EXPECT_FALSE(Pointer::CanReach(UpgradeScreen("Panel/CloseButton")));

    // Too poor to buy, the player is refused, and let go all the same.
    Pointer::Tap(buy->GetSceneObject());
    StepFrames();
    EXPECT_EQ(Focus(), "");
    EXPECT_FALSE(HiddenArrow().ActiveSelf());
    EXPECT_FALSE(buy->GetSceneObject().GetComponent<Engine::Canvas>());
    EXPECT_TRUE(Pointer::CanReach(UpgradeScreen("Panel/CloseButton")));
}

TEST_F(UiTutorialTest, UiTutorialsStartedOverAnotherScreenOnlyActivateTheirButton) {
    StartWith("SwarmMergeCountMission", "null");
    // Another screen has to cover the HUD before the tutorials start, since that is the case under
    // test.
    Pointer::Tap(Hud("HUD/SettingsButton"));
    StepSeconds(1);

    UpgradeStatTutorial stat;
    // These tutorials belong to no mission, so the test itself hands them the services before it
    // plays them.
    stat.Initialize(Provider());
    stat.SetTarget(EUpgradeType::Damage, ESwarmType::Leader);
    stat.PlayStartTutorial(nullptr, nullptr);
    SwarmLevelUITutorial swarm;
    swarm.Initialize(Provider());
    swarm.PlayStartTutorial(nullptr, nullptr);
    StepFrames();

    EXPECT_EQ(Focus(), "");
    EXPECT_FALSE(HiddenArrow().ActiveSelf());
    EXPECT_TRUE(Hud("HUD/UpgradeButton").ActiveSelf());
}

TEST_F(UiTutorialTest, TheSwarmLevelTutorialPointsAtTheMergeButtonUntilAnotherScreenOpens) {
    StartWith("SwarmMergeCountMission", R"({"type": "SwarmLevelUITutorial", "_showUpgradeButton": true})");
    EXPECT_EQ(Focus(), "MergeButton");
    EXPECT_TRUE(ArrowIsOn(Hud("HUD/MergeButton")));
    // This tutorial points without blocking, so the player can wander off to another screen, which
    // is what ends it below.
    EXPECT_TRUE(Pointer::CanReach(Hud("HUD/SettingsButton")));

    Pointer::Tap(Hud("HUD/SettingsButton"));
    StepFrames();
    EXPECT_EQ(Focus(), "");
    EXPECT_FALSE(HiddenArrow().ActiveSelf());
}

TEST_F(UiTutorialTest, TheArrowTurnsByTheDirectionAndOutlivesTheControl) {
    StartWith("SwarmMergeCountMission", "null");
    const struct {
        EArrowDirection direction;
        float rotation;
    } directions[] = {{EArrowDirection::Default, 0},
                      {EArrowDirection::UpToDown, 0},
                      {EArrowDirection::DownToUp, 180},
                      {EArrowDirection::LeftToRight, 90},
                      {EArrowDirection::RightToLeft, -90}};
    for (const auto& [direction, rotation] : directions) {
        // Each direction gets a control of its own, because the round ends by destroying it.
        SceneObject& control = Spawn(R"({"rect": {"size": 100}, "components": {"Image": {}}})");
        control.GetTransform().SetParent(Hud("HUD").GetTransform());
        Controller().FocusObject({"Spawned", &control, nullptr, nullptr, direction}, false, nullptr);
        EXPECT_TRUE(ArrowIsOn(control));
        const Quat turned = control.GetComponentInChildren<UiTutorialArrow>()->GetTransform().LocalRotation();
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. Turns of 180 and -180 degrees give -1, which counts as equal, while a turn that
        // is 90 degrees off gives about 0.71 and fails.
        EXPECT_NEAR(std::abs(glm::dot(turned, Engine::Math::Euler(Vec3(0, 0, rotation)))), 1, 1e-5f) << rotation;

        // No frame passes between the end of the focus and the destruction, so the arrow must not
        // go down with the control it was under.
        Controller().DisableFocus();
        Destroy(control);
        StepFrames();
        // HiddenArrow looks under the controller, so this also needs the arrow to have come back
        // there.
        EXPECT_FALSE(HiddenArrow().ActiveSelf()) << static_cast<int>(direction);
    }
}

TEST_F(UiTutorialTest, AControlWithACanvasOfItsOwnKeepsItAndItsOrder) {
    StartWith("SwarmMergeCountMission", "null");
    SceneObject& counters = Hud("HUD/Counters");
    const Ref<Engine::Canvas> canvas = counters.GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    const int order = canvas->SortingOrder();

    // The second argument is true here, and the control is lifted; the direction test passes
    // false.
    Controller().FocusObject({"Counters", &counters, nullptr, nullptr, EArrowDirection::Default}, true, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), UiTutorialController::LIFTED_SORTING_ORDER);
    Controller().DisableFocus();
    StepFrames();
    // A canvas added only for the lift is removed, as the stat tutorial's test shows. One that was
    // there before must stay the same object, with its old order.
    EXPECT_EQ(counters.GetComponent<Engine::Canvas>(), canvas);
    EXPECT_EQ(canvas->SortingOrder(), order);
    EXPECT_TRUE(canvas->OverrideSorting());
}

TEST_F(UiTutorialTest, AnItemOfAScreenThatWasNeverMadeIsAnErrorAndNothing) {
    StartWith("SwarmMergeCountMission", "null");
    EXPECT_FALSE(UiTutorialData::GetUiTutorialDataItem("RankUpScreen", "ConfirmButton"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("RankUpScreen not founded")));
    // Here the screen exists and only the item is missing, which gives an empty result without an
    // error. The empty list below also shows that the first TakeErrors cleared its message.
    EXPECT_FALSE(UiTutorialData::GetUiTutorialDataItem("MainMenuScreen", "NoSuchItem"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
