/*
 * Plays the merge and swarm level tutorials in the running game with simulated taps and drags, and
 * checks at each stage where the arrow or the hand points and which controls the player can still
 * reach. A test calls StartWith first, which sets up one mission and launches. The static helpers
 * then look objects up afresh on each call, so those that go through Screen need the merge screen
 * to be in the stack already. Cells are counted from 0, while the swarm service names them from
 * "grid1".
 */
#include "engine/scene/SceneManager.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/ISwarmService.h"
#include "playtest/Pointer.h"
#include "support/GameTest.h"
#include "ui/screens/merge/MergeScreen.h"
#include "ui/tutorials/MergeUiTutorial.h"
#include "ui/tutorials/UiTutorialController.h"

namespace {

using namespace Managements::Gameplay::Tutorial;
using Korvane::UIDomain::Abstraction::IScreenStack;
using Korvane::UIDomain::Core::BaseScreenItem;
using Services::Abstraction::ICurrencyService;
using Services::Abstraction::Swarm::ISwarmService;
using UI::Screen::Merge::MergeScreen;
using UI::Screen::Merge::SwarmItem;

class MergeTutorialTest : public GameTest {
protected:
    void StartWith(std::string_view tutorial) {
        // The doubled braces are fmt's escape for single ones. The tutorial goes in as raw JSON,
        // without quotes, and the missions have to be set before the launch that reads them.
        UseMissions(
            fmt::format(R"({{"type": "SwarmMergeCountMission", "TargetCount": 1, "_tutorial": {}}})", tutorial));
        Launch();
    }

    static ISwarmService& Swarm() { return Service<ISwarmService>(); }
    static IScreenStack& Stack() { return Service<IScreenStack>(); }
    static UiTutorialController& Controller() { return Service<UiTutorialController>(); }
    static SceneObject& Blocker() { return Controller().GetTransform().Find("Blocker")->GetSceneObject(); }
    /// What the arrow points at, and whether everything else is blocked.
    static std::string Focus() {
        const Ref<SceneObject> target = Controller().TargetObject();
        // A target with no arrow under it reads as "", so an empty name does not prove that the
        // controller has no target.
        const bool isPointedAt = target && target->GetComponentInChildren<UiTutorialArrow>();
        return fmt::format("{}{}", target && isPointedAt ? target->Name() : "",
                           Blocker().ActiveSelf() ? " over the blocker" : "");
    }
    /// Taps what the tutorial points at.
    void TapFocus() {
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded. This one also guards the dereference below.
        ASSERT_TRUE(Controller().TargetObject());
        const SceneObject& target = *Controller().TargetObject();
        ASSERT_TRUE(Pointer::CanReach(target)) << target.Name();
        Pointer::Tap(target);
        StepSeconds(0.6f);
    }

    static SceneObject& Hud(std::string_view path) {
        return Stack().FindScreenInStack<BaseScreenItem>("MainMenuScreen")->GetTransform().Find(path)->GetSceneObject();
    }
    static MergeScreen& Screen() { return *Stack().FindScreenInStack<MergeScreen>(MergeScreen::SCREEN_NAME); }
    // Empty when the cell holds no ant. At and Drag use the result unchecked, so their cell must
    // be filled.
    static Ref<SwarmItem> Item(int cell) { return Screen().GetGridController()->GridItems()[cell]->AntItem(); }
    /// The first object of that name on the merge screen.
    static SceneObject& Named(std::string_view name) {
        // Inactive objects are searched too, so that a test can find a hidden CloseButton and
        // check that it is off.
        for (const Ref<Transform>& each :
             Screen().GetSceneObject().GetComponentsInChildren<Transform>(Engine::Search::IncludeInactive)) {
            if (each->GetSceneObject().Name() == name) return each->GetSceneObject();
        }
        throw std::out_of_range(std::string(name));
    }
    static SceneObject& EggButton() { return Screen().GetBuySection()->EggButton()->GetSceneObject(); }
    static SceneObject& UpgradeButton() { return Screen().GetBuySection()->UpgradeButton()->GetSceneObject(); }
    /// How far the tip of the arrow is from the middle of the control's top edge, in screen points.
    static float ArrowOffTopOf(const SceneObject& control) {
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(control.GetTransform());
        // A rect from (-50, -20) to (50, 20) gives the local point (0, 20), which is then carried
        // through the control's transform to compare with the arrow's position.
        const Vec2 top = rect.TransformPoint(Vec3(rect.GetRect().Center().x, rect.GetRect().Max().y, 0));
        const Ref<UiTutorialArrow> arrow = control.GetComponentInChildren<UiTutorialArrow>();
        // Without an arrow the distance is infinite, so a check for less than 1 fails.
        return arrow ? glm::distance(Vec2(arrow->GetTransform().Position()), top)
                     : std::numeric_limits<float>::infinity();
    }
    static Ref<MergeTutorialArrow> Hand() { return Screen().GetComponentInChildren<MergeTutorialArrow>(); }
    /// The screen point of the hand's finger.
    static Vec2 Finger() { return Vec2(Hand()->GetTransform().Find("Hand")->Position()); }
    static Vec2 At(int cell) { return Vec2(Item(cell)->GetTransform().Position()); }
    /// Whether the finger passes over the ant in that cell within one round of the hand.
    bool Visits(int cell) {
        float nearest = std::numeric_limits<float>::max();
        // Takes about 72 samples, one a frame, and keeps the smallest distance. Both points are
        // read anew each time, because the hand moves between samples.
        for (float waited = 0; waited < 1.2f; waited += 1 / 60.0f) {
            nearest = std::min(nearest, glm::distance(Finger(), At(cell)));
            StepFrames();
        }
        // The finger advances in steps and may never land exactly on the ant, so passing within 2
        // points counts as a visit.
        return nearest < 2;
    }

    // The start is a cell and the end is any object, so an ant can be dropped on a free cell, on
    // another ant or on the trash.
    void Drag(int from, const SceneObject& to) {
        Pointer::Hold(Pointer::CenterOf(Item(from)->GetSceneObject()), Pointer::CenterOf(to));
        StepSeconds(0.3f);
        Pointer::Move(Pointer::CenterOf(to));
        Pointer::Release(Pointer::CenterOf(to));
        // The wait lets the drop play out, with the merge and the screen it may open, before the
        // caller checks.
        StepSeconds(1);
    }

    static constexpr std::string_view MERGE_TUTORIAL =
        R"({"type": "MergeUiTutorial", "_mergeTutorialArrowTemplate": "@templates/ui/tutorials/MergeHand"})";
};

TEST_F(MergeTutorialTest, LeadsFromTheHudThroughTwoEggsToAMergeAndLetsGo) {
    StartWith(MERGE_TUTORIAL);
    Service<ICurrencyService>().AddCurrency(ECurrencyType::Meat, 1000);
    EXPECT_EQ(Focus(), "MergeButton over the blocker");
    EXPECT_FALSE(Pointer::CanReach(Hud("HUD/SettingsButton")));

    TapFocus();
    ASSERT_EQ(Stack().LastScreen()->ScreenName(), MergeScreen::SCREEN_NAME);
    // The egg of each round lands in the cell of the same number, so the counter also serves as
    // the cell index. The first TapFocus buys the egg and the second cracks it.
    for (int egg = 0; egg < MergeUiTutorial::EGGS_TO_CRACK; ++egg) {
        SCOPED_TRACE(egg);
        EXPECT_EQ(Focus(), EggButton().Name() + " over the blocker");
        EXPECT_LT(ArrowOffTopOf(EggButton()), 1);
        EXPECT_FALSE(Pointer::CanReach(Named("CloseButton")));
        TapFocus();
        ASSERT_TRUE(Item(egg) && Item(egg)->IsEgg());
        EXPECT_EQ(Controller().TargetObject(), &Item(egg)->GetSceneObject());
        EXPECT_TRUE(Blocker().ActiveSelf());
        TapFocus();
        EXPECT_FALSE(Item(egg)->IsEgg());
    }

    // The hand drags from the first ant onto the second, with nothing else to tap meanwhile.
    EXPECT_EQ(Focus(), "");
    ASSERT_TRUE(Hand());
    EXPECT_FALSE(EggButton().ActiveSelf());
    EXPECT_FALSE(Named("CloseButton").ActiveSelf());
    EXPECT_TRUE(Visits(0));
    EXPECT_TRUE(Visits(1));

    // Moved to a free cell, the ant is still one of the pair, and the hand follows it there.
    Drag(1, Screen().GetGridController()->GridItems()[2]->GetSceneObject());
    ASSERT_TRUE(Item(2));
    EXPECT_TRUE(Hand());
    EXPECT_FALSE(EggButton().ActiveSelf());
    // The pair now lies in cells 2 and 0, since the drag emptied cell 1.
    EXPECT_TRUE(Visits(2));
    EXPECT_TRUE(Visits(0));

    // Both buttons are held before the merge, so that they can be checked afterwards without a
    // lookup through the merge screen while RankUpScreen is on top.
    const Ref<SceneObject> eggButton = &EggButton();
    const Ref<SceneObject> upgradeButton = &UpgradeButton();
    Drag(2, Item(0)->GetSceneObject());
    EXPECT_EQ(Swarm().GetHighestAntInGrids(), 2);
    EXPECT_EQ(Stack().LastScreen()->ScreenName(), "RankUpScreen");
    // Searches the whole scene, where Hand would look only under the merge screen.
    EXPECT_FALSE(Engine::SceneManager::Get().FindComponent<MergeTutorialArrow>());
    EXPECT_TRUE(eggButton->ActiveSelf());
    EXPECT_FALSE(upgradeButton->ActiveSelf()) << "still locked at rank 2";
    EXPECT_EQ(Focus(), "");
}

TEST_F(MergeTutorialTest, TheSideButtonsHideOnlyWhileTheBoardHoldsAPairThatCanMerge) {
    StartWith(MERGE_TUTORIAL);
    Service<ICurrencyService>().AddCurrency(ECurrencyType::Meat, 1000);
    // Two ants that cannot merge come first in cell order; the eggs will hatch the only pair.
    Swarm().SaveAntAtGrid("grid1", 3);
    // Ranks 3 and 2 fill cells 0 and 1, which leaves cells 2 and 3 for the eggs.
    Swarm().SaveAntAtGrid("grid2", 2);
    TapFocus();
    // Each egg takes two taps, one to buy it and one to crack it, hence twice the number of eggs.
    for (int i = 0; i < 2 * MergeUiTutorial::EGGS_TO_CRACK; ++i) TapFocus();
    ASSERT_TRUE(Hand());
    EXPECT_TRUE(Visits(2));
    EXPECT_TRUE(Visits(3));
    EXPECT_FALSE(Visits(0));
    EXPECT_FALSE(EggButton().ActiveSelf());
    EXPECT_FALSE(Named("CloseButton").ActiveSelf());

    // Thrown away, one of the pair leaves nothing to merge, and the player every button but the locked one.
    Drag(3, Named("Trash"));
    ASSERT_FALSE(Item(3));
    EXPECT_FALSE(Hand());
    EXPECT_TRUE(Pointer::CanReach(EggButton()));
    EXPECT_TRUE(Pointer::CanReach(Named("CloseButton")));
    EXPECT_FALSE(UpgradeButton().ActiveSelf()) << "locked up to rank 3";
}

// No meat is added here, so the tap on the egg button buys nothing and cell 0 stays empty. The
// tutorial must then end, or the blocker would hold the player at a button that cannot help.
TEST_F(MergeTutorialTest, WithoutMeatForAnEggThePlayerIsLetGo) {
    StartWith(MERGE_TUTORIAL);
    TapFocus();
    EXPECT_EQ(Focus(), EggButton().Name() + " over the blocker");
    TapFocus();
    EXPECT_EQ(Focus(), "");
    EXPECT_FALSE(Item(0));
    EXPECT_TRUE(Pointer::CanReach(Named("CloseButton")));
}

TEST_F(MergeTutorialTest, TheSwarmLevelTutorialPointsOnTheBoardOnlyWhileThereIsSomethingToLearn) {
    // The last two steps of a case are functions because the objects they reach exist only once
    // the game has launched and, for the targets, the merge screen is open.
    const struct {
        std::string settings;
        std::function<void()> learnt;
        std::function<SceneObject&()> target;
        bool isButton;
    } cases[] = {
        {R"("_showUpgradeButton": true)", [] { Swarm().LevelUpEgg(); }, UpgradeButton, true},
        {R"("_showSlotButton": true)", [] { Swarm().BuyGrid(Swarm().GetGridsData(4)->ID); },
         []() -> SceneObject& { return Screen().GetGridController()->GridItems()[0]->GetSceneObject(); }, false},
    };
    for (const auto& [settings, learnt, target, isButton] : cases) {
        SCOPED_TRACE(settings);
        StartWith(fmt::format(R"({{"type": "SwarmLevelUITutorial", {}}})", settings));
        // The egg level can be raised from rank 4 on.
        Swarm().SaveAntAtGrid("grid1", 4);
        // An earlier mission has shown the button.
        BroadcastEvent(&Service<IEvent>(), EEventType::OnItemActivated, std::string("MergeButton"));
        StepFrames();
        EXPECT_EQ(Focus(), "MergeButton");
        Pointer::Tap(Hud("HUD/MergeButton"));
        StepSeconds(0.6f);
        // Compares the object itself, since Focus gives only a name, which other objects may
        // share.
        EXPECT_EQ(Controller().TargetObject(), &target());
        EXPECT_EQ(Focus(), target().Name()) << "pointed at, and nothing is blocked";
        EXPECT_TRUE(Pointer::CanReach(target()));
        if (isButton) {
            EXPECT_LT(ArrowOffTopOf(target()), 1);
        }

        Pointer::Tap(Named("CloseButton"));
        StepSeconds(0.6f);
        EXPECT_EQ(Focus(), "");
        // The lesson is learnt while the merge screen is closed, so the tutorial has to notice on
        // the next opening that nothing is left to point at.
        learnt();
        Pointer::Tap(Hud("HUD/MergeButton"));
        StepSeconds(0.6f);
        EXPECT_EQ(Focus(), "");
        // The next case launches again, and must not start with the egg level or the slot gained
        // in this one.
        RestartApplication();
    }
}

}  // namespace
