/*
 * Plays the real game and checks its HUD: the steering hint, the level-up panel, the counters with
 * their flying icons, and the upgrade and settings screens. The helpers look live objects up by
 * name or path at each call, and gains are announced through the game's own event service, so the
 * game's listeners do the work under test. `Launch` comes first, and time then passes only as the
 * test steps it. A relaunch replaces the scene and the services, so objects, services and
 * listeners from before it have to be fetched or bound again.
 */
#include "engine/assets/JsonMapper.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "frame/contracts/ISettingService.h"
#include "gameplay/missions/MissionService.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/progression/ProgressDataConfig.h"
#include "gameplay/progression/models/ProgressDataModel.h"
#include "gameplay/swarm/VirtualJoystick.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/Pointer.h"
#include "resources/database/IVariableDatabase.h"
#include "support/GameTest.h"
#include "ui/screens/hud/MainMenuScreen.h"
#include "ui/screens/settings/CustomToggle.h"
#include "ui/screens/settings/SettingScreen.h"
#include "ui/screens/upgrade/SwarmUpgradeScreen.h"
#include "ui/screenstack/IScreenStack.h"

namespace {

using Korvane::UIDomain::Abstraction::IScreenStack;
using Services::Abstraction::ICurrencyService;
using Services::Abstraction::IMissionService;
using Services::Abstraction::IProgressService;
using Services::Abstraction::ISettingService;
using Services::Abstraction::Swarm::ISwarmUpgradeService;
using UI::Screen::SettingScreen;
using UI::Screen::Upgrade::SwarmUpgradeScreen;

/// The HUD and the screens that its buttons open, driven by taps alone.
class HudScreensTest : public GameTest {
protected:
    static Transform& Hud() {
        return Engine::SceneManager::Get().FindComponent<UI::Screen::HUD::MainMenuScreen>()->GetTransform();
    }
    // Throws instead of returning null, so a missing object fails the test with its name and not
    // at some later dereference.
    static SceneObject& Below(const Transform& root, std::string_view name) {
        const Ref<Transform> found = FindBelow(root, name);
        if (!found) throw std::runtime_error(fmt::format("nothing is named {}", name));
        return found->GetSceneObject();
    }
    // Takes a path of names from the HUD's root, while `Below` searches at any depth for one name.
    static SceneObject& HudChild(std::string_view path) { return Hud().Find(path)->GetSceneObject(); }
    static std::string HudText(std::string_view path) { return HudChild(path).GetComponent<Engine::Label>()->Text(); }
    static float Fill() { return HudChild("HUD/Profile/Bar/Fill").GetComponent<Engine::Image>()->FillAmount(); }
    static SceneObject& LevelUpPanel() { return HudChild("LevelUpPanel"); }
    static SceneObject& Confirm() { return Below(LevelUpPanel().GetTransform(), "ConfirmButton"); }
    static IProgressService& Progress() { return Service<IProgressService>(); }
    static ICurrencyService& Wallet() { return Service<ICurrencyService>(); }
    static IScreenStack& Stack() { return Service<IScreenStack>(); }

    /// Experience from the mission card, as a claimed mission gives it.
    static void GainXp(int amount) {
        // The progress service counts the gain within a frame or two, but the bar and the panel
        // wait until the icon has landed on the HUD. Many tests here work in the gap between the
        // two.
        BroadcastEvent(&Service<IEvent>(), EEventType::OnGetResource, EResource::XP, amount,
                       Service<Services::Abstraction::ILocationService>().MissionUITransform());
    }
    /// Counts what the level-up panel pays: every announcement that is not experience.
    void CountRewards() {
        // The listener sits on the event service of the running application, so a test that
        // relaunches has to call this again.
        ListenToEvent(&Service<IEvent>(), EEventType::OnGetResource,
                      Bind(&Owner(), [this](EResource resource, int amount, Ref<Transform>) {
                          if (resource != EResource::XP) rewards.push_back(amount);
                      }));
    }
    /// Taps a HUD button, which a new player's game shows only once its tutorial has come.
    /// Taps a HUD button, which a new player's game shows only once its tutorial has come; `taps` within one frame.
    void TapHudButton(std::string_view name, int taps = 1) {
        // The announcement takes the place of the tutorial's, and the two frames let the HUD show
        // the button before its reach is checked.
        BroadcastEvent(&Service<IEvent>(), EEventType::OnItemActivated, std::string(name));
        StepFrames(2);
        SceneObject& button = Below(Hud(), name);
        // A failed assertion leaves only this helper: the taps are skipped, and the calling test
        // goes on.
        ASSERT_TRUE(Pointer::CanReach(button)) << name;
        for (int i = 0; i < taps; ++i) {
            // No frame is stepped between the injections, so two taps queue press, release, press,
            // release for the same frame.
            Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Press, Pointer::CenterOf(button));
            Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Release, Pointer::CenterOf(button));
        }
        StepSeconds(0.6f);
    }
    static SwarmUpgradeScreen& UpgradeScreen() {
        return *Stack().FindScreenInStack<SwarmUpgradeScreen>(SwarmUpgradeScreen::SCREEN_NAME);
    }
    /// The row of that stat's table entry.
    static const Transform& Row(const Services::Data::Swarm::SwarmUpgradeData& data) {
        auto& upgrades = Service<ISwarmUpgradeService>();
        const bool isLeader = data.swarmType == ESwarmType::Leader;
        const auto& table = isLeader ? upgrades.LeaderSwarmUpgradeData() : upgrades.FollowerSwarmUpgradeData();
        // Rows stand in the order of their table, so the entry's position there is also the
        // child's: the third leader stat is the third child of `LeaderRows`. The search compares
        // addresses, so `data` must be the table's own entry; a copy would match nothing and give
        // an index past the end.
        const auto index = std::ranges::find(table, &data, [](const auto& entry) { return &*entry; }) - table.begin();
        return *Below(UpgradeScreen().GetTransform(), isLeader ? "LeaderRows" : "SwarmRows")
                    .GetTransform()
                    .Children()[static_cast<std::size_t>(index)];
    }
    /// The first stat of either table for which `pick` holds.
    template <class Pick>
    static const Services::Data::Swarm::SwarmUpgradeData* FindStat(Pick pick) {
        // The leader's table is searched before the followers'. The result points at the table's
        // own entry, as `Row` needs, and is null if nothing fits.
        auto& upgrades = Service<ISwarmUpgradeService>();
        for (const auto* table : {&upgrades.LeaderSwarmUpgradeData(), &upgrades.FollowerSwarmUpgradeData()}) {
            for (const auto& data : *table) {
                if (pick(*data)) return &*data;
            }
        }
        return nullptr;
    }
    static SceneObject& DimPanel() {
        return Below(Engine::SceneManager::Get().FindWithTag("ScreenCanvas")->GetTransform(), "ScreensBlackScreen");
    }

    // In the order of payment. The list belongs to the test and not to the game, so it keeps its
    // amounts over a relaunch.
    std::vector<int> rewards;
};

// Steering for 0.3 seconds only hides the hint for a while, and steering for 1.2 seconds ends it
// for good. The last wait of 5 seconds is over three times the 1.5 that are enough to bring the
// hint up, so one that still meant to return would be seen.
TEST_F(HudScreensTest, AThumbShowsANewPlayerHowToSteerUntilTheyHaveSteeredForAMoment) {
    Launch();
    const SceneObject& hint = HudChild("HUD/MoveHint/Hint");
    StepSeconds(1.5f);
    EXPECT_TRUE(hint.ActiveSelf()) << "standing still in the first mission";
    // A tap on a key is not yet steering: the thumb comes back.
    Engine::Input::InjectKey(Engine::Key::D, true);
    StepSeconds(0.3f);
    Engine::Input::InjectKey(Engine::Key::D, false);
    StepSeconds(0.5f);
    // Half a second at rest is too short for the hint to return; the further second and a half is
    // enough.
    EXPECT_FALSE(hint.ActiveSelf());
    StepSeconds(1.5f);
    EXPECT_TRUE(hint.ActiveSelf());
    Engine::Input::InjectKey(Engine::Key::W, true);
    StepSeconds(1.2f);
    Engine::Input::InjectKey(Engine::Key::W, false);
    StepSeconds(5);
    EXPECT_FALSE(hint.ActiveSelf()) << "once learnt";
}

TEST_F(HudScreensTest, ExperienceLandingInQuickSuccessionLevelsUpOnceAndTheConfirmPaysOnce) {
    Launch();
    CountRewards();
    const int level = Progress().CurrentLevel();
    const int needed = Progress().CurrentLevelProgressNeeded() - Progress().CurrentProgress();
    // With at least 5 needed, a quarter in whole numbers is at least 1, so none of the gains is
    // empty.
    ASSERT_GT(needed, 4);
    // Four icons, a frame apart, that together overfill the bar by 3.
    for (int i = 0; i < 4; ++i) {
        // With 10 needed the gains are 2, 2, 2 and 7. The first three stop at 6, the last one
        // crosses the line, and of the 13 in all 3 are left for the new level.
        GainXp(i < 3 ? needed / 4 : needed - 3 * (needed / 4) + 3);
        StepFrames();
    }
    // The level counts as reached while the icons still fly, so the panel may open only after
    // this.
    ASSERT_EQ(Progress().CurrentLevel(), level + 1);
    ASSERT_TRUE(StepUntil([] { return LevelUpPanel().ActiveSelf(); }, 3)) << "the landed experience fills the bar";
    // The panel counts up from the level before.
    EXPECT_EQ(HudText("LevelUpPanel/Body/Star/Number"), std::to_string(level));
    // Long enough for the star to count up from the old level to the new one.
    StepSeconds(1.1f);
    EXPECT_EQ(HudText("LevelUpPanel/Body/Star/Number"), std::to_string(level + 1));
    StepSeconds(1);

    // A double tap, and a third tap while the panel closes.
    const Engine::Vec2 button = Pointer::CenterOf(Confirm());
    // Both taps are queued before a frame is stepped, so the second is there before the panel can
    // have begun to close.
    for (int i = 0; i < 2; ++i) {
        Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Press, button);
        Engine::Input::InjectPointer(Engine::PointerEvent::Kind::Release, button);
    }
    StepFrames();
    Pointer::Tap(button);
    StepSeconds(3);
    // A single entry shows that the three taps paid once between them.
    EXPECT_EQ(rewards, std::vector{Progress().GetReward().RewardCount});
    EXPECT_FALSE(LevelUpPanel().ActiveSelf());
    EXPECT_EQ(HudText("HUD/Profile/Level/Number"), std::to_string(level + 1));
    // The new level starts with the 3 that the gains left over, in the label and in the bar alike.
    EXPECT_EQ(HudText("HUD/Profile/Bar/Label"), fmt::format("3/{}", Progress().CurrentLevelProgressNeeded()));
    EXPECT_NEAR(Fill(), 3.0f / static_cast<float>(Progress().CurrentLevelProgressNeeded()), 1e-4f);
    // The count is 1 with the HUD alone, so no tap fell through the closing panel and opened
    // another screen.
    EXPECT_EQ(Stack().OpenScreenCount(), 1);
}

TEST_F(HudScreensTest, AQuitWhileTheLevelUpPanelWaitsLeavesItsRewardOwedUntilItIsTaken) {
    Launch();
    // The level that the gain below is about to reach; it has to be the same after both
    // relaunches.
    const int level = Progress().CurrentLevel() + 1;
    GainXp(Progress().CurrentLevelProgressNeeded() - Progress().CurrentProgress());
    ASSERT_TRUE(StepUntil([] { return LevelUpPanel().ActiveSelf(); }, 3));

    // Leaves with the panel open and its button untouched, so what shows after the launch can come
    // only from the save.
    Relaunch();
    CountRewards();
    ASSERT_TRUE(LevelUpPanel().ActiveSelf()) << "the panel waits again";
    EXPECT_EQ(HudText("LevelUpPanel/Body/Star/Number"), std::to_string(level));
    Pointer::Tap(Confirm());
    StepSeconds(3);
    EXPECT_EQ(rewards, std::vector{Progress().GetReward().RewardCount});
    EXPECT_FALSE(LevelUpPanel().ActiveSelf());

    Relaunch();
    EXPECT_FALSE(LevelUpPanel().ActiveSelf()) << "it is paid";
    EXPECT_EQ(Progress().CurrentLevel(), level);

    // What a game from before the owed reward was kept saved owes nothing.
    Services::Data::ProgressDataModel saved;
    // The JSON has no field for the owed reward, which therefore keeps its default of 0, meaning
    // no debt. The total is checked too, to show that the JSON was read at all.
    Engine::JsonMapper::Fill(&saved, Engine::TypeOf<Services::Data::ProgressDataModel>(),
                             R"({"_totalProgress":30,"_progressPoint":0,"_lastReachedLevel":0})");
    EXPECT_EQ(saved.TotalProgress(), 30);
    EXPECT_EQ(saved.OwedRewardLevel(), 0);
}

TEST_F(HudScreensTest, AQuitBeforeTheLevelUpPanelOpensLeavesTheLevelsRewardOwed) {
    Launch();
    // One level, then several in one gain; each time the game is left while the experience is still in the air.
    for (const int spans : {1, 5}) {
        const int level = Progress().CurrentLevel();
        // If a level needs 20 and 4 are in, one span gains 16 and just reaches the next level,
        // while five spans gain 96 and pass that line by 80.
        GainXp(spans * Progress().CurrentLevelProgressNeeded() - Progress().CurrentProgress());
        // Two frames are enough to count the gain and too few for its icon to land. The assertions
        // below hold the test to that gap.
        StepFrames(2);
        const int reached = Progress().CurrentLevel();
        ASSERT_GT(reached, level);
        ASSERT_FALSE(LevelUpPanel().ActiveSelf());

        Relaunch();
        // Drops the payment of the round before, which would otherwise stand in front of this one.
        rewards.clear();
        CountRewards();
        ASSERT_TRUE(LevelUpPanel().ActiveSelf()) << "reached from level " << level;
        StepSeconds(1.1f);
        EXPECT_EQ(HudText("LevelUpPanel/Body/Star/Number"), std::to_string(reached));
        Pointer::Tap(Confirm());
        StepSeconds(3);
        // One payment is owed however many levels the gain crossed.
        EXPECT_EQ(rewards, std::vector{Progress().GetReward().RewardCount}) << "reached from level " << level;
    }
    Relaunch();
    EXPECT_FALSE(LevelUpPanel().ActiveSelf()) << "it is paid";
}

TEST_F(HudScreensTest, TheLevelUpPanelShowsTheIconOfTheResourceThatItPays) {
    Launch();
    const auto config =
        Service<Korvane::ResourceDomain::Abstraction::IVariableDatabase>()
            .GetDataObject<Services::Data::ProgressDataConfig>(Services::Data::ProgressDataConfig::ASSET_NAME);
    // Copied out of the config, so the lists stay good while the relaunches below replace the
    // services.
    const std::vector<int> thresholds = config->LevelValues();
    const std::vector<Services::Data::LevelInfo> levels = config->GetLevelInfo();
    for (const EResource resource : {EResource::DNA, EResource::Meat}) {
        // The first level that pays it, reached by the experience that lands next.
        const auto paying = std::ranges::find_if(levels.begin() + 1, levels.end(), [&](const auto& info) {
            return info.RewardInfo.Resource == resource && info.RewardInfo.RewardCount > 0;
        });
        // The search left out the first entry, because a player begins at that level and never
        // reaches it by a gain.
        ASSERT_NE(paying, levels.end()) << EnumName(resource);
        const auto index = static_cast<std::size_t>(paying - levels.begin());
        // `levels[index]` belongs to level index + 1, and `thresholds[index - 1]` is the total
        // that reaches it. With a threshold of 100 and a total of 40 this adds 59 and stops at 99,
        // one point short. The amount stays at 0 or above only while the second resource's level
        // comes after the first's.
        Progress().AddProgress(thresholds[index - 1] - 1 - Progress().TotalProgress());
        // The HUD starts afresh from the new total, so the single point below is all that it has
        // to show.
        Relaunch();
        std::vector<EResource> paid;
        ListenToEvent(&Service<IEvent>(), EEventType::OnGetResource,
                      Bind(&Owner(), [&](EResource paidResource, int, Ref<Transform>) {
                          if (paidResource != EResource::XP) paid.push_back(paidResource);
                      }));
        GainXp(1);
        ASSERT_TRUE(StepUntil([] { return LevelUpPanel().ActiveSelf(); }, 3)) << EnumName(resource);
        ASSERT_EQ(Progress().CurrentLevel(), static_cast<int>(index) + 1);
        const auto icon = HudChild("LevelUpPanel/Body/Reward/Prize/Icon").GetComponent<Engine::Image>()->GetSprite();
        ASSERT_TRUE(icon);
        // The wallet's own sprite is the reference, so new artwork for a resource needs no change
        // here.
        EXPECT_EQ(icon->Original().Name(), Wallet().GetResourceSprite(resource)->Original().Name());
        EXPECT_EQ(HudText("LevelUpPanel/Body/Reward/Prize/Amount"), std::to_string(paying->RewardInfo.RewardCount));
        StepSeconds(2);
        Pointer::Tap(Confirm());
        StepSeconds(1);
        EXPECT_EQ(paid, std::vector{resource});
    }
}

TEST_F(HudScreensTest, AClaimTappedAsTheLevelUpPanelOpensIsClaimed) {
    Launch();
    auto& missions = dynamic_cast<Services::Core::Mission::MissionService&>(Service<IMissionService>());
    // Meets the whole target in one call, so the card offers its claim button.
    missions.AddMissionProgress(missions.CurrentMission()->MissionId(), missions.CurrentMission()->TargetCount);
    ASSERT_TRUE(missions.IsThisMissionDone());
    StepSeconds(2);
    SceneObject& claim = Below(Hud(), "DoneButton");
    ASSERT_TRUE(Pointer::CanReach(claim));

    // The finger goes down on the card, the panel comes over it, and the finger lifts.
    GainXp(Progress().CurrentLevelProgressNeeded());
    Pointer::Press(Pointer::CenterOf(claim));
    ASSERT_TRUE(StepUntil([] { return LevelUpPanel().ActiveSelf(); }, 3));
    // A new tap could not reach the button now; the claim counts because its press began before
    // the panel came.
    ASSERT_FALSE(Pointer::CanReach(claim));
    Pointer::Release(Pointer::CenterOf(claim));
    // The index moves from 0 to 1 only if the first mission was claimed.
    EXPECT_EQ(missions.GetMissionIndex(), 1);
}

TEST_F(HudScreensTest, AGainOfSeveralLevelsShowsWhatHasLandedInTheNewLevel) {
    Launch();
    CountRewards();
    const int level = Progress().CurrentLevel();
    // Levels need not all cost the same, so five times the present need may give fewer than five
    // levels. The test asks only for more than one.
    GainXp(Progress().CurrentLevelProgressNeeded() * 5);
    StepSeconds(3);
    const int reached = Progress().CurrentLevel();
    ASSERT_GT(reached, level + 1);
    ASSERT_TRUE(LevelUpPanel().ActiveSelf());
    EXPECT_EQ(HudText("LevelUpPanel/Body/Star/Number"), std::to_string(reached));

    Pointer::Tap(Confirm());
    StepSeconds(3);
    EXPECT_FALSE(LevelUpPanel().ActiveSelf()) << "one panel for the whole gain";
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(HudText("HUD/Profile/Level/Number"), std::to_string(reached));
    // The bar shows what lies beyond the last line crossed, not the whole gain: with a total of
    // 100 in a level that starts at 90, the label reads 10 over the new need.
    EXPECT_EQ(HudText("HUD/Profile/Bar/Label"),
              fmt::format("{}/{}", Progress().CurrentProgress(), Progress().CurrentLevelProgressNeeded()));
    EXPECT_NEAR(
        Fill(),
        static_cast<float>(Progress().CurrentProgress()) / static_cast<float>(Progress().CurrentLevelProgressNeeded()),
        1e-4f);
}

TEST_F(HudScreensTest, AtTheLastLevelTheBarStaysFullAndThePanelNeverReturns) {
    Launch();
    // The amount only has to lie beyond the last threshold; the level then stops at its maximum.
    Progress().AddProgress(1'000'000'000);
    ASSERT_EQ(Progress().CurrentLevel(), Progress().MaxLevel());
    Relaunch();
    CountRewards();
    // The second pass repeats the checks after a relaunch, so a gain at the last level that had
    // been saved as an owed reward would open the panel there.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(LevelUpPanel().ActiveSelf()) << "on launch " << run;
        EXPECT_FLOAT_EQ(Fill(), 1);
        GainXp(50);
        StepSeconds(3);
        EXPECT_FALSE(LevelUpPanel().ActiveSelf()) << "after a gain, launch " << run;
        EXPECT_FLOAT_EQ(Fill(), 1);
        EXPECT_EQ(HudText("HUD/Profile/Level/Number"), std::to_string(Progress().MaxLevel()));
        // Another relaunch after the second pass would have nothing left to check it.
        if (run > 0) break;
        Relaunch();
        CountRewards();
    }
    // Covers both passes, since the list is not cleared between them.
    EXPECT_TRUE(rewards.empty());
}

TEST_F(HudScreensTest, ACounterFallsAtOnceAndRisesAsItsIconLands) {
    Launch();
    const auto gain = [](EResource resource, int amount) {
        BroadcastEvent(&Service<IEvent>(), EEventType::OnGetResource, resource, amount,
                       Service<Services::Abstraction::ILocationService>().MissionUITransform());
    };
    // The amount labels of the icons in flight; empty for an icon without one.
    const auto flying = [] {
        std::vector<std::string> labels;
        for (const Transform* icon : Hud().Find("FlyIns")->Children()) {
            // Icons not in flight stay among the children but are switched off.
            if (!icon->GetSceneObject().ActiveSelf()) continue;
            const SceneObject& amount = Below(*icon, "Amount");
            labels.push_back(amount.ActiveSelf() ? amount.GetComponent<Engine::Label>()->Text() : "");
        }
        return labels;
    };
    const auto meat = [] { return HudText("HUD/Counters/MeatCounter/Amount"); };
    const int start = Wallet().GetCurrency(ECurrencyType::Meat);
    ASSERT_EQ(meat(), std::to_string(start));

    // Three gains make two icons: the 5 carries its number, the single DNA flies without one, and
    // the gain of 0 sends none.
    gain(EResource::Meat, 5);
    gain(EResource::DNA, 1);
    gain(EResource::Meat, 0);
    // No frame has been stepped since the gains, so the wallet is ahead of its label here.
    EXPECT_EQ(Wallet().GetCurrency(ECurrencyType::Meat), start + 5) << "credited at once";
    EXPECT_EQ(meat(), std::to_string(start)) << "shown as it lands";
    EXPECT_THAT(flying(), testing::UnorderedElementsAre("5", ""));
    StepSeconds(3);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(meat(), std::to_string(start + 5));
    EXPECT_EQ(HudText("HUD/Counters/DnaCounter/Amount"), std::to_string(Wallet().GetCurrency(ECurrencyType::DNA)));

    ASSERT_TRUE(Wallet().TryRemoveCurrency(ECurrencyType::Meat, 3));
    // Spending has no icon to wait for, so the label follows with no step in between: 5 gained
    // less 3 spent is start + 2.
    EXPECT_EQ(meat(), std::to_string(start + 2));
}

TEST_F(HudScreensTest, FlyInsNeverRestOnTheLeader) {
    Launch();
    auto& location = Service<Services::Abstraction::ILocationService>();
    const Engine::Camera& camera = *Engine::Camera::Main();
    const auto leaderPoint = [&] {
        // Half a unit above the leader's position, turned into a screen point so that it compares
        // with the icons on the canvas.
        return Vec2(camera.WorldToScreenPoint(location.PlayerTransform()->Position() + Vec3(0, 0.5f, 0)));
    };
    // DNA swells in the middle of the screen, where the leader stands; experience of a rank comes from the leader.
    BroadcastEvent(&Service<IEvent>(), EEventType::OnGetResource, EResource::DNA, 20, location.PlayerTransform());
    BroadcastEvent(&Service<IEvent>(), EEventType::OnGetResource, EResource::XP, 5, location.PlayerTransform());
    // Starts at the largest float, so the first icon seen replaces it.
    float nearest = std::numeric_limits<float>::max();
    int seen = 0;
    // 120 frames of a sixtieth make two seconds, with the distance taken at each frame and not
    // only where the icons end.
    for (int frame = 0; frame < 120; ++frame) {
        for (const Transform* icon : Hud().Find("FlyIns")->Children()) {
            if (!icon->GetSceneObject().ActiveSelf()) continue;
            ++seen;
            nearest = std::min(nearest, glm::distance(Vec2(icon->Position()), leaderPoint()));
        }
        StepFrames();
    }
    // With no icon seen, the distance would keep its starting value and the check below would pass
    // without testing anything.
    ASSERT_GT(seen, 0);
    // The bound grows with the screen: at a height of 1000 it is 140.
    EXPECT_GT(nearest, 0.14f * static_cast<float>(Engine::Screen::Height()));
}

TEST_F(HudScreensTest, AStatBoughtByTapsStaysBoughtAndPaidForAfterARestart) {
    Launch();
    Wallet().AddCurrency(ECurrencyType::DNA, 100'000);
    Wallet().AddCurrency(ECurrencyType::Meat, 100'000);
    TapHudButton("UpgradeButton", 2);
    ASSERT_EQ(Stack().LastScreen()->ScreenName(), SwarmUpgradeScreen::SCREEN_NAME);
    ASSERT_EQ(Stack().OpenScreenCount(), 2) << "a double tap opens one screen";
    const SwarmUpgradeScreen& screen = UpgradeScreen();

    // The first leader stat that the new swarm's rank unlocks, and its row.
    auto& upgrades = Service<ISwarmUpgradeService>();
    const auto& leader = upgrades.LeaderSwarmUpgradeData();
    const auto unlocked = std::ranges::find_if(leader, [&](const auto& data) {
        // The stat must be open at the present rank and short of its last level, or there would be
        // no next price to read below.
        return upgrades.IsLevelReachedToUnlock(*data) &&
               !upgrades.IsReachedMaxLevel(data->UpgradeType, data->swarmType);
    });
    ASSERT_NE(unlocked, leader.end());
    const auto& data = **unlocked;
    const Transform& row = *Below(screen.GetTransform(), "LeaderRows")
                                .GetTransform()
                                .Children()[static_cast<std::size_t>(unlocked - leader.begin())];
    const int before = upgrades.GetUpgradeLevel(data.UpgradeType, data.swarmType);
    // Read before the purchase, because the cost is that of the next level and moves on once the
    // stat is bought.
    const auto price = *upgrades.GetSwarmUpgradeCost(data.UpgradeType, data.swarmType);
    const int balance = Wallet().GetCurrency(price.CurrencyType);

    SceneObject& buy = Below(row, "BuyButton");
    ASSERT_TRUE(Pointer::CanReach(buy));
    // A press that a focus loss cuts off buys nothing.
    Pointer::Press(Pointer::CenterOf(buy));
    // The cancel comes where a release would, so the press never becomes a tap.
    Pointer::Send(Engine::PointerEvent::Kind::Cancel, Pointer::CenterOf(buy));
    EXPECT_EQ(upgrades.GetUpgradeLevel(data.UpgradeType, data.swarmType), before);
    Pointer::Tap(buy);
    StepSeconds(0.5f);
    EXPECT_EQ(upgrades.GetUpgradeLevel(data.UpgradeType, data.swarmType), before + 1);
    EXPECT_EQ(Wallet().GetCurrency(price.CurrencyType), balance - price.Amount);
    // Levels count from 0 and are shown from 1: a stat that stood at 0 reads "Level 2" after one
    // purchase. The number after the slash is the size of the stat's table.
    EXPECT_EQ(Below(row, "Level").GetComponent<Engine::Label>()->Text(),
              fmt::format("Level {} / {}", before + 2, data.UpgradeInfo.size()));

    // Two taps on the close button, the second during the slide out.
    Pointer::Tap(Below(screen.GetTransform(), "CloseButton"));
    // Had the second tap closed something as well, the count below would not be 1, which is the
    // HUD alone.
    Pointer::Tap(Below(screen.GetTransform(), "CloseButton"));
    StepSeconds(0.6f);
    EXPECT_EQ(Stack().OpenScreenCount(), 1);
    EXPECT_FALSE(DimPanel().ActiveSelf());
    // The finger stays down at the end of the drag, because the stick has a direction only while
    // it is held.
    Pointer::Hold(Engine::Vec2(300, 900), Engine::Vec2(400, 1000));
    EXPECT_NE(Fernhollow::UI::VirtualJoystick::InputVector(), Vec2(0)) << "the closed screen no longer holds the taps";
    Pointer::Release(Engine::Vec2(400, 1000));

    // Copied by value, as `data` refers into a table of the application that the relaunch ends.
    const auto [stat, swarm] = std::pair(data.UpgradeType, data.swarmType);
    // Both balances are kept, since the price may be in either currency.
    const int dna = Wallet().GetCurrency(ECurrencyType::DNA);
    const int meat = Wallet().GetCurrency(ECurrencyType::Meat);
    Relaunch();
    EXPECT_EQ(Service<ISwarmUpgradeService>().GetUpgradeLevel(stat, swarm), before + 1);
    EXPECT_EQ(Wallet().GetCurrency(ECurrencyType::DNA), dna);
    EXPECT_EQ(Wallet().GetCurrency(ECurrencyType::Meat), meat);
    EXPECT_EQ(HudText("HUD/Counters/DnaCounter/Amount"), std::to_string(dna));
}

TEST_F(HudScreensTest, AStatRowRefusesWithItsReasonAndShowsItsLastLevel) {
    Launch();
    auto& upgrades = Service<ISwarmUpgradeService>();
    for (const ECurrencyType currency : {ECurrencyType::DNA, ECurrencyType::Meat}) {
        // Takes away the exact balance, so that whatever the price is, the purse cannot meet it.
        Wallet().TryRemoveCurrency(currency, Wallet().GetCurrency(currency));
    }
    // Both pointers lead into the service's tables and stay good to the end, since this test does
    // not relaunch.
    const auto* open = FindStat([&](const auto& data) {
        return upgrades.IsLevelReachedToUnlock(data) && !upgrades.IsReachedMaxLevel(data.UpgradeType, data.swarmType);
    });
    const auto* locked = FindStat([&](const auto& data) { return !upgrades.IsLevelReachedToUnlock(data); });
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    TapHudButton("UpgradeButton");

    const auto price = *upgrades.GetSwarmUpgradeCost(open->UpgradeType, open->swarmType);
    Pointer::Tap(Below(Row(*open), "BuyButton"));
    // The blank at the front belongs to the message, and the currency named has to be that of the
    // price.
    EXPECT_EQ(ShownToast(), fmt::format(" Not Enough {}", price.CurrencyType == ECurrencyType::DNA ? "DNA" : "Meat"));
    EXPECT_THAT(Below(Row(*open), "Price").GetComponentInChildren<Engine::Image>()->GetSprite()->Name(),
                testing::EndsWith(price.CurrencyType == ECurrencyType::DNA ? "dna" : "meat"));

    const SceneObject& lock = Below(Row(*locked), "Lock");
    EXPECT_TRUE(lock.ActiveSelf());
    // The lock stands in the place of the price, so only one of the two may show.
    EXPECT_FALSE(Below(Row(*locked), "Price").ActiveSelf());
    EXPECT_EQ(Below(lock.GetTransform(), "Amount").GetComponent<Engine::Label>()->Text(),
              fmt::format("Rank {}", upgrades.GetNeededLevelToUnlock(*locked)));
    // The button of a locked row still takes taps; it answers with the rank as the reason,
    // although the purse is empty too.
    Pointer::Tap(Below(Row(*locked), "BuyButton"));
    EXPECT_EQ(ShownToast(), "Level is not reached!");

    // Upgrades through the service and not by taps, so the empty purse does not stop it. It ends
    // because each call brings the stat nearer to its last level.
    while (!upgrades.IsReachedMaxLevel(open->UpgradeType, open->swarmType)) {
        upgrades.UpgradeSwarm(open->UpgradeType, open->swarmType);
    }
    Wallet().AddCurrency(ECurrencyType::DNA, 1);  // Every row hears of the balance.
    StepFrames();
    EXPECT_FALSE(Below(Row(*open), "BuyButton").ActiveSelf());
    EXPECT_TRUE(Below(Row(*open), "Max").ActiveSelf());
    // At the last level the total is gone but the blank before it stays: with six entries the text
    // is "Level 6 ".
    EXPECT_EQ(Below(Row(*open), "Level").GetComponent<Engine::Label>()->Text(),
              fmt::format("Level {} ", open->UpgradeInfo.size()));
    // The arrow leads to the next level's value, and the last level has none.
    EXPECT_EQ(Below(Row(*open), "Value").GetComponent<Engine::Label>()->Text().find('>'), std::string::npos);
}

TEST_F(HudScreensTest, EachStatRowReadsInItsUnit) {
    Launch();
    TapHudButton("UpgradeButton");
    const auto value = [](EUpgradeType stat) {
        const auto* data = FindStat([&](const auto& entry) { return entry.UpgradeType == stat; });
        // The patterns below expect the present value, an arrow and the next value in colour, so
        // each stat has to be short of its last level here.
        return Below(Row(*data), "Value").GetComponent<Engine::Label>()->Text();
    };
    // Chewing takes seconds off each bite; speeds grow by a share.
    EXPECT_THAT(value(EUpgradeType::ChewingTime),
                testing::MatchesRegex(R"(\+[0-9.]+ s  >  <color=#29CC57>\+[0-9.]+ s</color>)"));
    EXPECT_THAT(value(EUpgradeType::MoveSpeed),
                testing::MatchesRegex(R"(\+[0-9.]+%  >  <color=#29CC57>\+[0-9.]+%</color>)"));
    // Damage is a bare number, with neither seconds nor a percent sign.
    EXPECT_THAT(value(EUpgradeType::Damage),
                testing::MatchesRegex(R"(\+[0-9.]+  >  <color=#29CC57>\+[0-9.]+</color>)"));
}

TEST_F(HudScreensTest, SwitchesFlippedByTapsAreStoredAndShownSoAfterARestart) {
    Launch();
    std::vector<bool> music;
    ListenToEvent(&Service<IEvent>(), EEventType::OnMusicStateChanged,
                  Bind(&Owner(), [&music](bool value) { music.push_back(value); }));
    ASSERT_TRUE(Service<ISettingService>().IsMusicOn());
    ASSERT_TRUE(Service<ISettingService>().IsVibrateOn());

    // A press on a HUD button that drags away steers nothing and, let go elsewhere, opens nothing.
    SceneObject& settings = Below(Hud(), "SettingsButton");
    // The finger is still down after this, so the stick is read in the middle of the drag.
    Pointer::Hold(Pointer::CenterOf(settings), Engine::Vec2(300, 700));
    EXPECT_EQ(Fernhollow::UI::VirtualJoystick::InputVector(), Vec2(0));
    Pointer::Release(Engine::Vec2(300, 700));
    StepSeconds(0.6f);
    EXPECT_EQ(Stack().OpenScreenCount(), 1);

    Pointer::Tap(settings);
    StepSeconds(0.6f);
    // A pointer and not a reference, because it is set to the new application's screen after the
    // relaunch.
    auto* screen = &*Stack().FindScreenInStack<SettingScreen>(SettingScreen::SCREEN_NAME);
    ASSERT_EQ(Stack().LastScreen()->ScreenName(), SettingScreen::SCREEN_NAME);
    Pointer::Hold(Engine::Vec2(20, 20), Engine::Vec2(200, 300));
    EXPECT_EQ(Fernhollow::UI::VirtualJoystick::InputVector(), Vec2(0)) << "the stick never hears the screen";
    Pointer::Release(Engine::Vec2(200, 300));

    Pointer::Tap(Below(screen->GetTransform(), "MusicToggle"));
    Pointer::Tap(Below(screen->GetTransform(), "VibrationToggle"));
    StepSeconds(0.5f);
    // Exactly one announcement, with the value off: a switch that flipped twice would leave a
    // second entry, and the vibration switch must leave none.
    EXPECT_EQ(music, std::vector{false});
    EXPECT_FALSE(Service<ISettingService>().IsMusicOn());
    // Sound effects were not touched, which shows that the music switch changes its own setting
    // alone.
    EXPECT_TRUE(Service<ISettingService>().IsSfxOn());
    EXPECT_FALSE(Service<ISettingService>().IsVibrateOn());

    // The play button closes it as the close button does.
    Pointer::Tap(Below(screen->GetTransform(), "PlayButton"));
    StepSeconds(0.6f);
    EXPECT_EQ(Stack().OpenScreenCount(), 1);
    EXPECT_FALSE(DimPanel().ActiveSelf());

    Relaunch();
    EXPECT_FALSE(Service<ISettingService>().IsMusicOn());
    EXPECT_TRUE(Service<ISettingService>().IsSfxOn());
    EXPECT_FALSE(Service<ISettingService>().IsVibrateOn());
    Pointer::Tap(Below(Hud(), "SettingsButton"));
    StepSeconds(0.6f);
    screen = &*Stack().FindScreenInStack<SettingScreen>(SettingScreen::SCREEN_NAME);
    const SceneObject& toggle = Below(screen->GetTransform(), "MusicToggle");
    // The value and the drawn pose are checked apart, since a switch could load the one and still
    // show the other.
    EXPECT_FALSE(toggle.GetComponent<UI::Tools::CustomToggle>()->Value());
    EXPECT_FALSE(Below(toggle.GetTransform(), "On").ActiveSelf()) << "shown in its off pose";
    EXPECT_TRUE(Below(toggle.GetTransform(), "Off").ActiveSelf());
}

TEST_F(HudScreensTest, AStatBoughtIsReportedAsItsSpendingAndThenItsUpgradeAndARefusalIsNot) {
    Launch();
    auto& upgrades = Service<ISwarmUpgradeService>();
    // Builds the condition for one kind of swarm. The inner lambda copies `swarm`, which ends with
    // this call, and refers to `upgrades`, which lives as long as the test.
    const auto canBuy = [&](ESwarmType swarm) {
        return [&upgrades, swarm](const Services::Data::Swarm::SwarmUpgradeData& data) {
            return data.swarmType == swarm && upgrades.IsLevelReachedToUnlock(data) &&
                   !upgrades.IsReachedMaxLevel(data.UpgradeType, data.swarmType);
        };
    };
    const auto* leader = FindStat(canBuy(ESwarmType::Leader));
    const auto* follower = FindStat(canBuy(ESwarmType::Follower));
    ASSERT_TRUE(leader && follower);
    TapHudButton("UpgradeButton");

    Pointer::Tap(Below(Row(*leader), "BuyButton"));
    StepSeconds(0.5f);
    // "Upgrade" occurs in both kinds of line: as the item type of a spending and in the name of an
    // upgrade report.
    EXPECT_THAT(AnalyticsLines("Upgrade"), testing::IsEmpty()) << "nothing is bought with an empty purse";

    Wallet().AddCurrency(ECurrencyType::DNA, 100'000);
    Wallet().AddCurrency(ECurrencyType::Meat, 100'000);
    // Filled in the order that the journal must have: for each stat its spending and then its
    // upgrade, four lines in all.
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto* stat : {leader, follower}) {
        // Read before the tap below, which moves the cost on to the next level.
        const auto price = *upgrades.GetSwarmUpgradeCost(stat->UpgradeType, stat->swarmType);
        const std::string name = EnumName(stat->UpgradeType);
        // The amount is written with one decimal, so a price of 15 has to appear as 15.0.
        expected.push_back(testing::HasSubstr(
            fmt::format(R"("flow":"Sink","currency":"{}","amount":{}.0,"itemType":"Upgrade","itemId":"{}")",
                        price.CurrencyType == ECurrencyType::DNA ? "Dna" : "Meat", price.Amount, name)));
        // The doubled brace gives the one that closes the line's object, so the name has to be its
        // last field.
        expected.push_back(
            testing::HasSubstr(fmt::format(R"("kind":"design","name":"UpgradeStat:{}:{}level"}})",
                                           stat->swarmType == ESwarmType::Leader ? "Leader" : "Swarm", name)));
        Pointer::Tap(Below(Row(*stat), "BuyButton"));
        StepSeconds(0.5f);
    }
    // Wants exactly these lines in this order, so a report of the refused tap or a doubled one
    // would fail.
    EXPECT_THAT(AnalyticsLines("Upgrade"), testing::ElementsAreArray(expected));
}

}  // namespace
