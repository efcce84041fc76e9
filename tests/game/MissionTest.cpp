/*
 * Plays short chains of missions in a launched world and checks how they count, unlock, pay, guide
 * the player and survive a restart. Start writes the chain and launches; the tests then mostly
 * feed the event bus, as the game's own systems would, and read the current mission through
 * IMissionService. A finished mission stays current until Claim collects it and brings up the
 * next. Content changes therefore come before Start, and changes to saved records fall between
 * RestartApplication and the following Launch.
 */
#include <fstream>

#include "frame/contracts/IUserInterfaceService.h"
#include "game/WorldTest.h"
#include "gameplay/missions/WorldMissions.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/progression/IUpgradeService.h"
#include "ui/screens/hud/ProfileProgressUI.h"

namespace {

namespace fs = std::filesystem;
using namespace Managements::Gameplay::Tutorial;
using namespace Services::Abstraction;
using testing::ElementsAre;
using testing::IsEmpty;

// Enemy fields that keep a creature where it is, so that its position can be compared and it does
// not chase the leader in the middle of a test.
constexpr std::string_view STILL = R"("moveRadius": 0, "chaseEscapeRadius": 0)";

class MissionTest : public WorldTest {
protected:
    // Takes JSON objects separated by commas, without the enclosing brackets. They are played in
    // the order given, one at a time.
    void Start(std::string_view missions) {
        UseMissions(missions);
        Launch();
    }

    static IMissionService& Missions() { return Service<IMissionService>(); }
    static IEvent* Bus() { return &Service<IEvent>(); }
    // The 5 is the amount carried by the event and not a number of steps: a DeliverMission with a
    // TargetCount of 2 still needs two of these calls.
    static void Deliver(EResource resource) { BroadcastEvent(Bus(), EEventType::OnDropToNest, resource, 5); }
    static void PickUp(EResource resource) { BroadcastEvent(Bus(), EEventType::OnPickUpItem, resource); }
    static void Earn(EResource resource, int amount) {
        BroadcastEvent(Bus(), EEventType::OnGetResource, resource, amount, Ref<Transform>(Leader()));
    }
    static void Upgrade(EUpgradeType stat, ESwarmType ant) {
        BroadcastEvent(Bus(), EEventType::OnStatUpgraded, stat, ant);
    }
    static bool IsSteeringLocked() { return Service<IUserInterfaceService>().DisableInput(); }

    // The short wait lets the next mission take over before the test goes on. Claiming a second
    // time, when the mission now current is unfinished, pays nothing and skips nothing.
    void Claim() {
        Missions().OnMissionClickedToDone();
        StepSeconds(0.2f);
    }
};

TEST_F(MissionTest, EachKindCountsItsOwnStepsAndNothingElse) {
    // Each row holds a mission, events that must leave it at 0 and an event that must finish it.
    // The less obvious cases: a delivery made before the pick-up does not count for the combined
    // mission, earning an amount of 0 is no earning, and a level of 4 satisfies a target of 3
    // although 3 itself was not announced.
    const struct {
        std::string fields;
        std::function<void()> ignored;
        std::function<void()> counted;
    } kinds[] = {
        {R"("CollectMission", "_resourceType": "Meat")", [] { PickUp(EResource::DNA); },
         [] { PickUp(EResource::Meat); }},
        {R"("DeliverMission", "_deliverable": "Meat")", [] { Deliver(EResource::DNA); },
         [] { Deliver(EResource::Meat); }},
        {R"("CollectDeliverMissionTutorial", "_resourceType": "Meat", "_deliverable": "Meat")",
         [] { Deliver(EResource::Meat), PickUp(EResource::Meat); }, [] { Deliver(EResource::Meat); }},
        {R"("GetResourceMission", "_resourceType": "DNA")", [] { Earn(EResource::DNA, 0), Earn(EResource::Meat, 1); },
         [] { Earn(EResource::DNA, 9); }},
        {R"("BittingMission")", [] { PickUp(EResource::Meat); },
         [] { BroadcastEvent(Bus(), EEventType::OnEnemyBitten, Tested()); }},
        {R"("KillEnemiesMission", "_enemyID": "Any")", [] {},
         [] { BroadcastEvent(Bus(), EEventType::OnEnemyDied, Tested()); }},
        {R"("SwarmMergeCountMission")", [] {}, [] { BroadcastEvent(Bus(), EEventType::OnMerge); }},
        {R"("ReachLevelMission", "_targetLevel": 3)", [] { BroadcastEvent(Bus(), EEventType::OnLevelUp, 2); },
         [] { BroadcastEvent(Bus(), EEventType::OnLevelUp, 4); }},
        {R"("UpgradeStatMission", "_targetSwarmType": "Follower")",
         [] { Upgrade(EUpgradeType::Damage, ESwarmType::Leader); },
         [] { Upgrade(EUpgradeType::Damage, ESwarmType::Follower); }},
    };
    std::vector<std::string> chain;
    // The fields text starts with the value of "type", so that key has to stand last: the row for
    // bites becomes {"TargetCount": 1, "type": "BittingMission"}.
    for (const auto& kind : kinds) chain.push_back(fmt::format(R"({{"TargetCount": 1, "type": {}}})", kind.fields));
    KeepOnly("Aphid", STILL);
    Start(fmt::format("{}", fmt::join(chain, ",")));

    for (const auto& kind : kinds) {
        kind.ignored();
        EXPECT_EQ(Missions().GetProgressText(), "0 / 1") << kind.fields;
        kind.counted();
        // The step is repeated on purpose: a surplus one must not push the progress beyond 1.
        kind.counted();
        EXPECT_EQ(Missions().GetDoneAmountInPercent(), 1) << kind.fields;
        ASSERT_TRUE(Missions().IsThisMissionDone()) << kind.fields;
        Claim();
    }
    EXPECT_TRUE(Missions().IsAllMissionFinished());
}

TEST_F(MissionTest, WhatIsAlreadyTrueOrCanNeverBeCountsAtOnce) {
    // The player starts at level 1, which meets the first two targets. No creature has the id
    // dodo, so _skipIfHaveNot completes the third. The last asks for 100 upgrades, and those that
    // cannot be bought are credited from the start: with at most eight on sale, 100 - 8 = 92 or
    // more are done.
    Start(R"({"type": "ReachLevelMission", "_targetLevel": 1, "TargetCount": 1},
             {"type": "MergeLevelUpMission", "_mergeTargetLevel": 1, "TargetCount": 1},
             {"type": "KillEnemiesMission", "_enemyID": "dodo", "_skipIfHaveNot": true, "TargetCount": 3},
             {"type": "UpgradeStatMission", "TargetCount": 100})");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Missions().IsThisMissionDone()) << i;
        Claim();
    }
    EXPECT_GE(Missions().DoneCount(), 92) << "no more than eight stats are on sale";
}

TEST_F(MissionTest, AnUpgradeMissionCountsAtOnceWhatTheRankOrTheTopLevelLeavesOutOfReach) {
    // At rank 1 the followers can buy two levels, the third waits for rank 5; the leader's speed has one level.
    WriteContent("data/progression/FollowerUpgradeDataCollection.json", R"({"type": "DataCollection", "_collection": [
        {"type": "SwarmUpgradeData", "swarmType": "Follower", "UpgradeType": "Damage", "UpgradeInfo": [
            {"CurrencyType": "Meat", "CurrencyAmount": 1, "NeededLevel": 1},
            {"CurrencyType": "Meat", "CurrencyAmount": 1, "NeededLevel": 1},
            {"CurrencyType": "Meat", "CurrencyAmount": 1, "NeededLevel": 5}, {"UpgradeStatValue": 1}]}]})");
    WriteContent("data/progression/LeaderUpgradeDataCollection.json", R"({"type": "DataCollection", "_collection": [
        {"type": "SwarmUpgradeData", "swarmType": "Leader", "UpgradeType": "MoveSpeed", "BaseValue": 3, "UpgradeInfo": [
            {"CurrencyType": "Meat", "CurrencyAmount": 1, "NeededLevel": 1}, {"UpgradeStatValue": 1}]}]})");
    Start(R"({"type": "UpgradeStatMission", "_targetSwarmType": "Follower", "TargetCount": 2},
             {"type": "UpgradeStatMission", "_targetSwarmType": "Leader", "_targetUpgradeType": "MoveSpeed",
              "TargetCount": 1})");
    const auto upgrade = [](EUpgradeType stat, ESwarmType ant) {
        Service<Swarm::ISwarmUpgradeService>().UpgradeSwarm(stat, ant);
    };
    // Two levels are wanted and two are on sale, so nothing is credited in advance.
    EXPECT_EQ(Missions().GetProgressText(), "0 / 2");
    upgrade(EUpgradeType::Damage, ESwarmType::Follower);
    // Bought while the followers' mission is still current, so the leader's mission will start
    // with nothing left to buy.
    upgrade(EUpgradeType::MoveSpeed, ESwarmType::Leader);

    // The restart forgets the level bought; only one more is on sale at this rank, and the leader's is not.
    Relaunch();
    EXPECT_EQ(Missions().GetProgressText(), "1 / 2");
    upgrade(EUpgradeType::Damage, ESwarmType::Follower);
    ASSERT_TRUE(Missions().IsThisMissionDone());
    Claim();
    EXPECT_TRUE(Missions().IsThisMissionDone()) << "the leader's speed is at its top level";
}

TEST_F(MissionTest, WhatTheMissionsBehindThePlayerUnlockedStaysUnlockedWhenItsRecordIsLost) {
    Start(R"({"type": "ReachLevelMission", "_targetLevel": 1, "TargetCount": 1, "_activateIds": ["Gift"]},
             {"type": "UpgradeStatMission", "_targetSwarmType": "Follower", "_targetUpgradeType": "AttackSpeed",
              "TargetCount": 1, "_tutorial": {"type": "UpgradeStatTutorial"}},
             {"type": "DeliverMission", "_deliverable": "Meat", "TargetCount": 1})");
    // The loop buys nothing, so both missions have to finish without the player. Afterwards the
    // delivery mission is current, and the two behind it are what the unlocks can be restored
    // from.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(StepUntil([] { return Missions().IsThisMissionDone(); }));
        Claim();
    }
    // The first root that holds the control decides. A control that is not found counts as hidden,
    // and so does one under an inactive parent.
    const auto isShown = [](std::string_view control) {
        for (const Ref<SceneObject>& root : Playtest::ActiveRoots()) {
            if (const Ref<Transform> found = FindBelow(root->GetTransform(), control)) {
                return found->GetSceneObject().ActiveInHierarchy();
            }
        }
        return false;
    };
    ASSERT_TRUE(isShown("UpgradeButton"));

    // Three ways to lose a record: no file, a file of no length, and JSON that breaks off in the
    // middle of a string.
    const std::pair<std::string_view, std::function<void(const fs::path&)>> losses[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"empty", [](const fs::path& file) { std::ofstream(file, std::ios::trunc); }},
        {"damaged", [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "{\"_activatedIds\":[\"Gi"; }},
    };
    for (const auto& [loss, lose] : losses) {
        RestartApplication();
        // The .previous copy is spoiled in the same way, so that there is no good copy to fall
        // back on.
        for (const char* file : {"UDMo.bin", "UDMo.bin.previous"}) lose(DataFolder() / "0_Storage" / file);
        Launch();
        TakeErrors();
        for (const char* id : {"Gift", "UpgradeButton"}) {
            EXPECT_TRUE(Service<IUpgradeService>().IsItemActivated(id)) << loss << " " << id;
        }
        EXPECT_TRUE(isShown("UpgradeButton")) << loss;
        EXPECT_FALSE(Service<IUpgradeService>().IsItemActivated("MergeButton")) << "no mission behind unlocked it";
    }
}

TEST_F(MissionTest, TheLevelThatAMissionBehindThePlayerReachedComesBackWhenTheExperienceIsLost) {
    Start(R"({"type": "ReachLevelMission", "_targetLevel": 3, "TargetCount": 1},
             {"type": "DeliverMission", "_deliverable": "Meat", "TargetCount": 1})");
    ReachLevel(3);
    ASSERT_TRUE(StepUntil([] { return Missions().IsThisMissionDone(); }));
    Claim();
    RestartApplication();
    // Just the experience is lost. The mission index is kept elsewhere, and the claimed mission
    // with a target of 3 is what proves the level.
    fs::remove(DataFolder() / "0_Storage" / "XPMo.bin");
    fs::remove(DataFolder() / "0_Storage" / "XPMo.bin.previous");
    Launch();
    TakeErrors();
    EXPECT_EQ(Service<IProgressService>().CurrentLevel(), 3);
    EXPECT_EQ(Missions().GetMissionIndex(), 1);
    EXPECT_EQ(Service<IProgressService>().OwedRewardLevel(), 0) << "a level given back earns no reward";

    // The HUD shows the level given back as it stands, and the next experience pays no level's reward again.
    const Transform& profile = All<UI::Screen::HUD::ProfileProgressUI>().at(0)->GetTransform();
    EXPECT_EQ(profile.Find("Level/Number")->GetComponent<Engine::Label>()->Text(), "3");
    std::vector<EResource> paid;
    ListenToEvent(Bus(), EEventType::OnGetResource,
                  Bind(&Owner(), [&](EResource resource, int, Ref<Transform>) { paid.push_back(resource); }));
    // A single point is enough to make a level reward fall due if the restored level were taken
    // for a newly reached one. Such a reward would appear in the list beside the XP, and the wait
    // gives it time to arrive.
    Earn(EResource::XP, 1);
    StepSeconds(3);
    EXPECT_THAT(paid, ElementsAre(EResource::XP));
    EXPECT_EQ(profile.Find("Level/Number")->GetComponent<Engine::Label>()->Text(), "3");
}

TEST_F(MissionTest, ProgressStartsOverAfterARestartButAFinishedMissionWaitsAndPaysOnce) {
    Start(R"({"type": "DeliverMission", "_deliverable": "Meat", "TargetCount": 2, "_activateIds": ["Gift"],
              "_rewardInfo": {"Resource": "DNA", "RewardCount": 7}})");
    Deliver(EResource::Meat);
    Relaunch();
    EXPECT_EQ(Missions().DoneCount(), 0);
    Deliver(EResource::Meat);
    Deliver(EResource::Meat);

    Relaunch();
    // The unlock does not wait for the claim: the mission is finished here, but its reward has not
    // been collected.
    EXPECT_TRUE(Service<IUpgradeService>().IsItemActivated("Gift"));
    std::vector<int> paid;
    // The listener is in place before the first claim, so a payment made twice would show up as a
    // second 7.
    ListenToEvent(Bus(), EEventType::OnGetResource,
                  Bind(&Owner(), [&](EResource, int count, Ref<Transform>) { paid.push_back(count); }));
    Claim();
    Claim();
    EXPECT_THAT(paid, ElementsAre(7));
    Relaunch();
    EXPECT_TRUE(Missions().IsAllMissionFinished());
}

TEST_F(MissionTest, TheArrowAndThePathLeadToTheTargetUntilTheMissionIsDone) {
    KeepOnly("Aphid", STILL);
    Start(R"({"type": "KillEnemiesMission", "_enemyID": "tested", "TargetCount": 1,
              "_tutorial": {"_haveArrowOnStart": true, "_havePathOnStart": true}})");
    // The arrow may stand up to 2 units off its target, while the ends of the path must lie within
    // half a unit of the leader and the enemy.
    EXPECT_THAT(All<TutorialArrow>().at(0)->GetTransform().Position(), IsNear(Tested()->Position(), 2));
    const Ref<Engine::LineRenderer> line = All<TutorialPathTemplate>().at(0)->GetComponent<Engine::LineRenderer>();
    EXPECT_THAT(line->Positions().front(), IsNear(Leader().Position(), 0.5f));
    EXPECT_THAT(line->Positions().back(), IsNear(Tested()->Position(), 0.5f));
    EXPECT_EQ(line->StartColor().a, 1);

    Tested()->TakeDamage(1e6f, true);
    // No claim is made: the guides have to go as soon as the mission is done, not when its reward
    // is collected.
    StepSeconds(1);
    EXPECT_TRUE(Missions().IsThisMissionDone());
    EXPECT_THAT(All<TutorialArrow>(), IsEmpty());
    EXPECT_THAT(All<TutorialPathTemplate>(), IsEmpty());
}

TEST_F(MissionTest, TheFirstBiteAlwaysGivesTheControlsBack) {
    const std::string bite =
        R"({"type": "SwarmMergeCountMission", "TargetCount": 1, "_endTutorialAction": {"type": "FirstBiteAction"}})";
    KeepOnly("Aphid", STILL);
    // Three equal missions give three runs of the action in one world: without a body, with a body
    // that nobody bites, and with one that is bitten.
    Start(bite + "," + bite + "," + bite);
    BroadcastEvent(Bus(), EEventType::OnMerge);
    EXPECT_FALSE(IsSteeringLocked()) << "there is no body";

    Claim();
    const Ref<IEnemy> body = Tested();
    body->TakeDamage(1e6f, true);
    BroadcastEvent(Bus(), EEventType::OnMerge);
    EXPECT_TRUE(IsSteeringLocked());
    // Nothing bites the body in this time, so the lock has to run out by itself.
    StepSeconds(3.5f);
    EXPECT_FALSE(IsSteeringLocked()) << "nobody can reach the body";

    Claim();
    BroadcastEvent(Bus(), EEventType::OnMerge);
    StepSeconds(2);
    // Bites before it looks at the lock, so the body gets at least one bite, and goes on biting at
    // every check until the controls are free.
    const auto chewUntilFree = [&] {
        body->TakeBite();
        return !IsSteeringLocked();
    };
    EXPECT_TRUE(StepUntil(chewUntilFree));
    EXPECT_TRUE(body->IsBitten());
}

TEST_F(MissionTest, TheFirstBiteGivesTheControlsBackWhenItsBodyVanishes) {
    KeepOnly("Aphid", STILL);
    Start(R"({"type": "SwarmMergeCountMission", "TargetCount": 1, "_endTutorialAction": {"type": "FirstBiteAction"}})");
    const Ref<IEnemy> body = Tested();
    body->TakeDamage(1e6f, true);
    BroadcastEvent(Bus(), EEventType::OnMerge);
    // Asserted because the wait below would succeed at once, and prove nothing, if the controls
    // had not been locked.
    ASSERT_TRUE(IsSteeringLocked());
    Engine::Destroy(body->GetTransform().GetSceneObject());
    EXPECT_TRUE(StepUntil([] { return !IsSteeringLocked(); }, 1));
}

// The conversion is a static function, so this test needs neither the fixture nor a launched
// world.
TEST(KillEnemiesMissionTest, TurnsAnIdIntoATitle) {
    EXPECT_EQ(Services::Data::Mission::KillEnemiesMission::ConvertSnakeCaseToTitleCase("big_red_ant"), "Big Red Ant");
}

TEST_F(MissionTest, ACompletedMissionIsReportedByItsNumberAndKeyAndItsClaimedRewardAsAnEarning) {
    Start(R"({"type": "DeliverMission", "_deliverable": "Meat", "TargetCount": 1,
              "_rewardInfo": {"Resource": "DNA", "RewardCount": 7}},
             {"type": "DeliverMission", "_deliverable": "Meat", "TargetCount": 2,
              "_rewardInfo": {"Resource": "Meat", "RewardCount": 4}})");
    const auto done = [](int number) {
        // The number counts from 1 and runs straight into the key, as in
        // MissionDone:1DeliverMissionKey. The doubled brace prints as a single one, which pins the
        // end of the name.
        return testing::HasSubstr(fmt::format(R"("kind":"design","name":"MissionDone:{}DeliverMissionKey"}})", number));
    };
    const auto earning = [](std::string_view currency, int amount) {
        // The item id is MissionDone too, so the same search finds completions and earnings, and
        // the lists below check their order as well.
        return testing::HasSubstr(
            fmt::format(R"("flow":"Source","currency":"{}","amount":{}.0,"itemType":"Mission","itemId":"MissionDone")",
                        currency, amount));
    };
    Deliver(EResource::Meat);
    // The first mission is already finished. This delivery must neither report it again nor count
    // towards the second.
    Deliver(EResource::Meat);
    EXPECT_THAT(AnalyticsLines("MissionDone"), ElementsAre(done(1)));
    Claim();
    Claim();
    StepSeconds(2);
    // The first of two steps: no new report may appear until the second delivery.
    Deliver(EResource::Meat);
    EXPECT_THAT(AnalyticsLines("MissionDone"), ElementsAre(done(1), earning("Dna", 7)));
    Deliver(EResource::Meat);
    Claim();
    // A completion is reported when the last step is made, and its earning follows with the claim.
    EXPECT_THAT(AnalyticsLines("MissionDone"), ElementsAre(done(1), earning("Dna", 7), done(2), earning("Meat", 4)));
}

}  // namespace
