/*
 * Drives the HUD's mission card through five missions and checks its texts, the moment its hand
 * appears and the amounts it pays. SetUp installs the missions before the launch, looks the card
 * up after it, and then collects payouts from the resource event in `paid`. Each round of the test
 * calls CompleteMission, which stores the time of the turn for the later delay checks, and then
 * ClaimTwice, whose closing second brings up the next mission's card.
 */
#include "engine/canvas/Label.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/Pointer.h"
#include "support/GameTest.h"
#include "ui/screens/hud/MissionUI.h"

namespace {

using testing::ElementsAre;

/// The HUD's mission card over a campaign of five one-step deliveries, each paying its number in DNA.
class MissionCardTest : public GameTest {
protected:
    void SetUp() override {
        std::vector<std::string> missions;
        // Mission n pays n, so the payouts tell which missions were claimed and in what order: a
        // claim paid twice would read 1, 1, 2 and so on.
        for (int number = 1; number <= 5; ++number) {
            // fmt reads doubled braces as literal ones, which leaves the lone {} at RewardCount as
            // the one placeholder.
            missions.push_back(fmt::format(R"({{"type": "DeliverMission", "_deliverable": "Meat", "TargetCount": 1,
                "_rewardInfo": {{"Resource": "DNA", "RewardCount": {}}}}})",
                                           number));
        }
        UseMissions(fmt::format("{}", fmt::join(missions, ", ")));
        Launch();
        card = Engine::SceneManager::Get().FindComponent<UI::Screen::HUD::MissionUI>();
        ListenToEvent(&Service<IEvent>(), EEventType::OnGetResource,
                      Bind(&Owner(), [this](EResource, int amount, Ref<Transform> from) {
                          // The event also carries resources that come from elsewhere, so a payout
                          // is recognised by the transform it starts from.
                          if (from == Service<Services::Abstraction::ILocationService>().MissionUITransform())
                              paid.push_back(amount);
                      }));
    }

    /// A part of the card, by its path below "Card".
    SceneObject& Part(std::string_view path) const {
        return card->GetTransform().Find(fmt::format("Card/{}", path))->GetSceneObject();
    }
    std::string Text(std::string_view path) const { return Part(path).GetComponent<Engine::Label>()->Text(); }
    bool IsHandShown() const { return Part("Hand").ActiveInHierarchy(); }

    /// Steps until the card has turned, and then past its slide.
    void CompleteMission() {
        // One unit meets the TargetCount of 1, so a single drop finishes the mission.
        BroadcastEvent(&Service<IEvent>(), EEventType::OnDropToNest, EResource::Meat, 1);
        ASSERT_TRUE(StepUntil([this] { return Part("DoneButton").ActiveSelf(); }, 1));
        // Taken before the half second of sliding, so that delays are measured from the turn
        // itself.
        turned = Time::Now();
        StepSeconds(0.5f);
    }
    // Takes a moment and not a duration. Right after CompleteMission about 0.5 s have passed, so
    // 15.9 steps some 15.4 s further; the moment has to lie ahead.
    void StepToSecondsSinceTurned(double seconds) { StepSeconds(static_cast<float>(turned + seconds - Time::Now())); }
    /// Two taps on the claim button within one frame.
    void ClaimTwice() {
        // Measured once, because the later taps must land on the same spot even when the button
        // has moved or gone.
        const Engine::Vec2 button = Pointer::CenterOf(Part("DoneButton"));
        // Nothing steps between the injected events, so both taps wait for the same frame; the Tap
        // further down comes a frame later.
        for (int i = 0; i < 2; ++i) {
            Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Press, button);
            Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Release, button);
        }
        StepFrames();
        Pointer::Tap(button);
        StepSeconds(1);
    }

    Ref<UI::Screen::HUD::MissionUI> card;
    double turned = 0;
    std::vector<int> paid;
};

TEST_F(MissionCardTest, ADoneMissionTurnsTheCardToItsClaimAndTheHandComesAtOnceOnlyForTheFirstThree) {
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(testing::Message() << "mission " << index);
        EXPECT_FALSE(Part("DoneButton").ActiveSelf());
        EXPECT_TRUE(Part("ReplayButton").ActiveSelf());
        CompleteMission();
        EXPECT_EQ(Text("Title"), "Mission Completed");
        EXPECT_EQ(Text("Bar/Label"), "Done");
        EXPECT_EQ(Text("RewardCount"), std::to_string(index + 1));
        ASSERT_TRUE(Pointer::CanReach(Part("DoneButton")));
        EXPECT_FALSE(Part("ReplayButton").ActiveSelf());
        // From the fourth mission on the hand is late: hidden at 15.9 s and shown at 16.05 s,
        // which pins the delay to about 16 s.
        if (index <= 2) {
            EXPECT_TRUE(IsHandShown());
        } else {
            EXPECT_FALSE(IsHandShown());
            StepToSecondsSinceTurned(15.9);
            EXPECT_FALSE(IsHandShown());
            StepToSecondsSinceTurned(16.05);
            EXPECT_TRUE(IsHandShown());
        }
        ClaimTwice();
        EXPECT_FALSE(IsHandShown());
    }
    EXPECT_THAT(paid, ElementsAre(1, 2, 3, 4, 5)) << "each claim pays once";
    EXPECT_FALSE(card->GetSceneObject().ActiveInHierarchy()) << "the card leaves once every mission is done";
}

}  // namespace
