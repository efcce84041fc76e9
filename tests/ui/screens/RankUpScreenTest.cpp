/*
 * Checks the rank-up screen: the timing of its reveal, the skip by a tap, and that a rank's
 * experience is paid once, either on confirming or at the next start. Tests reach the screen
 * through Open and Show, which save an ant and show the screen directly, or through
 * MergeToRankTwo, which plays the merge with the pointer. Payments are collected in `paid` from
 * the resource event, while the tests that restart the game compare the total progress and the
 * journal lines. `screen` has to be set before Child and the helpers built on it are used.
 */
#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/swarm/VirtualJoystick.h"
#include "playtest/Pointer.h"
#include "support/GameTest.h"
#include "ui/screens/merge/MergeScreen.h"
#include "ui/screens/rankup/RankUpScreen.h"
#include "ui/screenstack/IScreenStack.h"

namespace {

using Korvane::UIDomain::Abstraction::ECanvasType;
using Korvane::UIDomain::Abstraction::EPreviousScreenAct;
using Korvane::UIDomain::Abstraction::IScreenStack;
using Korvane::UIDomain::Core::BaseScreenItem;
using Services::Abstraction::IProgressService;
using Services::Abstraction::Swarm::ISwarmService;
using testing::ElementsAre;
using testing::Pointwise;
using UI::Screen::RankUpScreen;

class RankUpScreenTest : public GameTest {
protected:
    /// Keeps the experience that the game pays in `paid`.
    void ListenToPayments() {
        ListenToEvent(&Service<IEvent>(), EEventType::OnGetResource,
                      Bind(&Owner(), [this](EResource resource, int amount, Ref<Transform>) {
                          // Other resources travel through the same event and are left out.
                          if (resource == EResource::XP) paid.push_back(amount);
                      }));
    }
    /// Puts an ant of that rank on the board and opens the screen over the HUD.
    void Open(int rank) {
        Launch();
        // Both listeners are added after the launch and before the screen shows, so start-up
        // traffic is left out and whatever the opening itself causes is counted.
        ListenToPayments();
        ListenToEvent(&Service<IEvent>(), EEventType::CheckAntsLevelUp, Bind(&Owner(), [this] { ++checks; }));
        Show(rank);
    }
    /// The same in a game that has started.
    void Show(int rank) {
        // Saved first, so that the board already holds the rank when the screen opens.
        Service<ISwarmService>().SaveAntAtGrid("grid1", rank);
        screen = &*Service<IScreenStack>().ShowScreen<RankUpScreen>(
            RankUpScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None, nullptr);
    }

    /// Merges two ants of rank 1 on the merge screen, opened from the HUD, as a player does.
    void MergeToRankTwo() {
        Launch();
        Service<ISwarmService>().SaveAntAtGrid("grid1", 1);
        Service<ISwarmService>().SaveAntAtGrid("grid2", 1);
        ListenToPayments();
        // The merge button is announced as activated and gets a frame to react before the tap goes
        // looking for it.
        BroadcastEvent(&Service<IEvent>(), EEventType::OnItemActivated, std::string("MergeButton"));
        StepFrames();
        const auto hud = Service<IScreenStack>().FindScreenInStack<BaseScreenItem>("MainMenuScreen");
        Pointer::Tap(hud->GetTransform().Find("HUD/MergeButton")->GetSceneObject());
        StepSeconds(1);
        const auto merge = Service<IScreenStack>().FindScreenInStack<UI::Screen::Merge::MergeScreen>("MergeScreen");
        const auto& cells = merge->GetGridController()->GridItems();
        Pointer::Hold(Pointer::CenterOf(cells[1]->GetSceneObject()), Pointer::CenterOf(cells[0]->GetSceneObject()));
        StepSeconds(0.3f);
        // The target is measured again after the pause, in case the cells have shifted since the
        // hold began.
        Pointer::Move(Pointer::CenterOf(cells[0]->GetSceneObject()));
        // There is no wait after the release, so the caller takes over while the rank-up screen is
        // still to open. The quit test depends on that gap.
        Pointer::Release(Pointer::CenterOf(cells[0]->GetSceneObject()));
    }
    static int TotalXp() { return Service<IProgressService>().TotalProgress(); }
    /// The journal's lines of experience paid for a rank.
    std::size_t PaidLines() const {
        // A merge also writes a design event named MergeDone, so it is the currency that marks a
        // line as a payment.
        return std::ranges::count_if(AnalyticsLines("MergeDone"), [](const std::string& line) {
            return line.find(R"("currency":"Xp")") != std::string::npos;
        });
    }

    SceneObject& Child(std::string_view path) const { return screen->GetTransform().Find(path)->GetSceneObject(); }
    std::string Text(std::string_view path) const { return Child(path).GetComponent<Engine::Label>()->Text(); }
    SceneObject& Confirm() const { return Child("Confirm/ConfirmButton"); }

    int ShownFollowers() const {
        int shown = 0;
        for (const Transform* follower : Child("Reveal/Card/Followers").GetTransform().Children()) {
            // Counts each picture's own flag, so a hidden parent would not change the number.
            shown += follower->GetSceneObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    int ShownLines() const {
        int shown = 0;
        for (const Transform* line : Child("Reveal/Card/Lines").GetTransform().Children()) {
            shown += line->GetSceneObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    /// Rank, health gain, and the follower counts before and now.
    std::vector<std::string> Labels() const {
        return {Text("Reveal/Rank"), Text("Reveal/Card/Health/Amount"), Text("Reveal/Card/Swarm/Previous"),
                Text("Reveal/Card/Swarm/Current")};
    }

    /// A tap on the dimmed backdrop, away from every control.
    static void TapBackdrop() { Pointer::Tap(Engine::Vec2(20, 20)); }
    /// Skips the reveal as a player can: once the screen is in view.
    void Skip() {
        StepSeconds(0.3f);
        TapBackdrop();
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_TRUE(Confirm().ActiveSelf());
    }

    // Set by Show. MergeToRankTwo leaves it null, so a test that opens the screen by a merge has
    // to look it up before it calls Child.
    RankUpScreen* screen = nullptr;
    std::vector<int> paid;
    int checks = 0;
};

TEST_F(RankUpScreenTest, TheRevealShowsTheFollowersFasterAndFasterAndTheConfirmButtonLast) {
    Open(5);
    // Ranks 4 and 5 of the follower table have 9 and 12 followers; the leader's health goes from 220 to 280.
    EXPECT_THAT(Labels(), ElementsAre("Rank 5", "+60", "9", "12"));
    EXPECT_FALSE(Confirm().ActiveSelf());

    const float opened = static_cast<float>(Engine::Time::Now());
    std::vector<float> appeared;
    // The limit of five seconds ends the loop when the reveal stalls; the size check after it then
    // reports the failure.
    while (ShownFollowers() < 12 && static_cast<float>(Engine::Time::Now()) - opened < 5) {
        StepFrames();
        // Adds one time for each follower that is new in this frame. Two that appear together get
        // the same time and thus a wait of 0.
        while (std::ssize(appeared) < ShownFollowers())
            appeared.push_back(static_cast<float>(Engine::Time::Now()) - opened);
    }
    ASSERT_EQ(appeared.size(), 12u);
    std::vector<float> waits;
    for (std::size_t i = 1; i < appeared.size(); ++i) waits.push_back(appeared[i] - appeared[i - 1]);
    // Twelve followers have eleven waits between them: they shrink by 0.02 s from 0.1 down to 0.04
    // and then stay there.
    const std::vector<float> expected = {0.1f, 0.08f, 0.06f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f};
    // A wait ends on the first frame after it.
    EXPECT_THAT(waits, Pointwise(testing::FloatNear(1 / 60.0f), expected));
    EXPECT_NEAR(appeared.front(), 2, 2 / 60.0f);

    EXPECT_EQ(ShownLines(), 0);
    // The sum is 2.0 s. By then the three lines are up but the button is not; 0.2 s later it is,
    // so it comes between 2.0 and 2.2 s after the last follower.
    StepSeconds(0.5f + 3 * 0.2f + 0.9f);
    EXPECT_EQ(ShownLines(), 3);
    EXPECT_FALSE(Confirm().ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(Confirm().ActiveSelf());
    EXPECT_TRUE(Pointer::CanReach(Confirm()));
    EXPECT_EQ(Child("Reveal/New/Portrait").GetComponent<Engine::Image>()->GetSprite(),
              Service<ISwarmService>().GetFollowerSwarmData(5)->Sprite);
    EXPECT_EQ(Child("Reveal/Previous/Portrait").GetComponent<Engine::Image>()->GetSprite(),
              Service<ISwarmService>().GetFollowerSwarmData(4)->Sprite);
}

TEST_F(RankUpScreenTest, ATapSkipsToTheEndStateAndASecondTapChangesNothing) {
    Open(5);
    // Lands inside the run of followers: the first comes at about 2 s and the twelfth 0.56 s
    // later, the sum of the eleven waits.
    StepSeconds(2.15f);
    ASSERT_GT(ShownFollowers(), 0);
    ASSERT_LT(ShownFollowers(), 12);

    TapBackdrop();
    EXPECT_THAT(Labels(), ElementsAre("Rank 5", "+60", "9", "12"));
    EXPECT_EQ(ShownFollowers(), 12);
    EXPECT_EQ(ShownLines(), 3);
    EXPECT_TRUE(Confirm().ActiveSelf());
    // The skip put the reveal's clips at their ends: the new portrait is at its full size.
    EXPECT_FLOAT_EQ(Child("Reveal/New").GetTransform().LocalScale().x, 1);

    TapBackdrop();
    // The stick is read while the finger is still down, at the far end of the drag, because a
    // reading after the release would prove less.
    Pointer::Hold(Engine::Vec2(20, 20), Engine::Vec2(200, 300));
    EXPECT_EQ(Fernhollow::UI::VirtualJoystick::InputVector(), Vec2(0)) << "the stick never hears the screen";
    Pointer::Release(Engine::Vec2(200, 300));
    // Longer than what was left of the reveal, so a step that had survived the skip would have run
    // by now and shown in the counts.
    StepSeconds(5);
    EXPECT_EQ(ShownFollowers(), 12);
    EXPECT_EQ(ShownLines(), 3);
    EXPECT_TRUE(Confirm().ActiveSelf());
    EXPECT_TRUE(paid.empty());
}

TEST_F(RankUpScreenTest, ConfirmingPaysTheRanksExperienceOnceHoweverOftenItIsTapped) {
    Open(5);
    Skip();
    const int before = Service<IProgressService>().TotalProgress();
    const int reward = Service<ISwarmService>().GetFollowerSwarmData(5)->XpReward;

    // A press that the window's focus loss cuts off confirms nothing, and leaves the button working.
    Pointer::Press(Pointer::CenterOf(Confirm()));
    // The press ends in a Cancel in place of a Release, and the wait gives a wrong confirmation
    // time to show itself.
    Pointer::Send(Engine::PointerEvent::Kind::Cancel, Pointer::CenterOf(Confirm()));
    StepSeconds(1);
    EXPECT_TRUE(paid.empty());
    ASSERT_TRUE(Pointer::CanReach(Confirm()));

    // Two taps within one slow frame both reach the button, before its closing clip deafens the screen.
    const Engine::Vec2 button = Pointer::CenterOf(Confirm());
    for (int i = 0; i < 2; ++i) {
        Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Press, button);
        Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Release, button);
    }
    StepFrames();
    // More taps follow a frame later, on the button and on the backdrop, while the screen is
    // closing.
    Pointer::Tap(button);
    TapBackdrop();
    StepSeconds(3);
    EXPECT_THAT(paid, ElementsAre(reward));
    EXPECT_THAT(AnalyticsLines("MergeDone"),
                ElementsAre(testing::HasSubstr(
                    fmt::format(R"("Source","currency":"Xp","amount":{}.0,"itemType":"Merge")", reward))));
    // Confirming raises the level-up check once as well, despite the repeated taps.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(Service<IProgressService>().TotalProgress(), before + reward);
    EXPECT_FALSE(Service<IScreenStack>().IsScreenInList(RankUpScreen::SCREEN_NAME));
    // The one screen left is the HUD below.
    EXPECT_EQ(Service<IScreenStack>().OpenScreenCount(), 1);
}

TEST_F(RankUpScreenTest, ARankLeftUnconfirmedIsPaidItsExperienceOnceAtTheNextStart) {
    Launch();
    // At the last level, so that no level-up panel comes between.
    Service<IProgressService>().AddProgress(1'000'000);
    // Raised before use, so the round without a confirmation runs at rank 5 and the confirmed one
    // at rank 6.
    int rank = 4;
    for (const bool confirm : {false, true}) {
        Show(++rank);
        const int reward = Service<ISwarmService>().GetFollowerSwarmData(rank)->XpReward;
        ASSERT_GT(reward, 0);
        Skip();
        if (confirm) {
            Pointer::Tap(Confirm());
            StepSeconds(2);
        }
        // Read after the confirmation. In the confirmed round the reward is already part of this
        // total, so the restart must add nothing.
        const int before = TotalXp();
        const std::size_t lines = PaidLines();

        // Left by the window or by a signal: both quit as a player does.
        Relaunch();
        // The amount expected at the next start; it hides the fixture's list of the same name
        // inside this loop.
        const int paid = confirm ? 0 : reward;
        EXPECT_EQ(TotalXp(), before + paid) << "confirmed: " << confirm;
        EXPECT_EQ(PaidLines(), lines + (confirm ? 0 : 1)) << "confirmed: " << confirm;
        EXPECT_EQ(Service<ISwarmService>().GetHighestAntInGrids(), rank);
        // The first restart must also have cleared the debt for good, otherwise this one would pay
        // it again.
        Relaunch();
        EXPECT_EQ(TotalXp(), before + paid) << "confirmed: " << confirm << ", paid once";
    }
}

TEST_F(RankUpScreenTest, ARankOwedWhoseMergeWasNotSavedIsNotPaid) {
    Launch();
    Service<IProgressService>().AddProgress(1'000'000);
    // Owes a rank one above the best ant on the board, the state after a merge that never reached
    // the save. The next start has to drop the debt to 0 and pay nothing.
    Service<IProgressService>().SetOwedRankReward(Service<ISwarmService>().GetHighestAntInGrids() + 1);
    const int before = TotalXp();
    const std::size_t lines = PaidLines();
    Relaunch();
    EXPECT_EQ(TotalXp(), before);
    EXPECT_EQ(PaidLines(), lines);
    EXPECT_EQ(Service<IProgressService>().OwedRankReward(), 0);
}

TEST_F(RankUpScreenTest, MoreFollowersThanPicturesShowEveryPictureAndNoMore) {
    Open(12);
    Skip();
    const int pictures = Child("Reveal/Card/Followers").GetTransform().ChildCount();
    // The count set below has to exceed the number of pictures, or the test would not reach the
    // limit.
    ASSERT_LT(pictures, 50);

    auto& swarm = Service<ISwarmService>();
    // Changes the table entry that the service hands out. The screen is then closed and shown
    // again so that it reads the new count.
    swarm.GetFollowerSwarmData(12)->Count = 50;
    Service<IScreenStack>().CloseScreen(RankUpScreen::SCREEN_NAME, false);
    StepSeconds(1);
    Service<IScreenStack>().ShowScreen(RankUpScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None,
                                       nullptr);
    // Two seconds of portraits, a wait for each picture, and the lines.
    StepSeconds(8);
    EXPECT_EQ(ShownFollowers(), pictures);
    EXPECT_EQ(Text("Reveal/Card/Swarm/Current"), "50");
    EXPECT_TRUE(Confirm().ActiveSelf());
}

TEST_F(RankUpScreenTest, AQuitBetweenTheMergeAndItsScreenStillPaysTheRank) {
    MergeToRankTwo();
    ASSERT_EQ(Service<ISwarmService>().GetHighestAntInGrids(), 2);
    ASSERT_FALSE(Service<IScreenStack>().IsScreenInList(RankUpScreen::SCREEN_NAME)) << "it opens a moment later";
    const int before = TotalXp();

    // The rank is already recorded as owed here although its screen has not opened, and the next
    // start pays it from that record.
    Relaunch();
    EXPECT_EQ(TotalXp(), before + Service<ISwarmService>().GetFollowerSwarmData(2)->XpReward);
    EXPECT_EQ(PaidLines(), 1u);
}

TEST_F(RankUpScreenTest, OpenedByAMergeItRevealsOnceSkipsAndPaysOnce) {
    MergeToRankTwo();
    ASSERT_TRUE(StepUntil([] { return Service<IScreenStack>().IsScreenInList(RankUpScreen::SCREEN_NAME); }, 3));

    // The merge screen hands over to this one, which is shown twice in that frame.
    ASSERT_EQ(Service<IScreenStack>().LastScreen()->ScreenName(), RankUpScreen::SCREEN_NAME);
    screen = &*Service<IScreenStack>().FindScreenInStack<RankUpScreen>(RankUpScreen::SCREEN_NAME);
    // Just after the first follower, due at about 2 s, so the tap meets a reveal that is still
    // running.
    StepSeconds(2.1f);
    TapBackdrop();
    // Outlasts a whole reveal, so anything left over from the double showing would have acted
    // before the checks.
    StepSeconds(6);
    EXPECT_THAT(Labels(), ElementsAre("Rank 2", "+30", "3", "5"));
    EXPECT_EQ(ShownFollowers(), 5);
    EXPECT_EQ(ShownLines(), 3);
    ASSERT_TRUE(Pointer::CanReach(Confirm()));
    Pointer::Tap(Confirm());
    StepSeconds(2);
    EXPECT_THAT(paid, ElementsAre(Service<ISwarmService>().GetFollowerSwarmData(2)->XpReward));
    EXPECT_EQ(Service<IScreenStack>().OpenScreenCount(), 1);
}

}  // namespace
