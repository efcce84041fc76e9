/*
 * Exercises the currency, experience, swarm and upgrade services in a running game and checks what
 * they keep between runs. Tables and save records are files, so a test that needs its own writes
 * them before LaunchToLevel and then drives the services. Ranks tie the services together: the
 * ants saved on the grids set the swarm's level, and that level unlocks stat upgrades. State
 * crosses a restart through the records in 0_Storage, which some tests read, replace or cut short.
 */
#include "engine/core/Files.h"
#include "frame/contracts/ISettingService.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/progression/IUpgradeService.h"
#include "gameplay/swarm/AntBody.h"
#include "storage/IStorageConfig.h"
#include "storage/records/CryptographyHandlers.h"
#include "storage/records/Record.h"
#include "support/GameTest.h"

namespace {

using ESwarmType::Follower;
using ESwarmType::Leader;
using Services::Abstraction::IArea;
using Services::Abstraction::ICurrencyService;
using Services::Abstraction::IProgressService;
using Services::Abstraction::ISettingService;
using Services::Abstraction::IUpgradeService;
using Services::Abstraction::Swarm::ISwarmService;
using Services::Abstraction::Swarm::ISwarmUpgradeService;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;
using enum EUpgradeType;

constexpr int MOST = std::numeric_limits<int>::max();

struct ProgressionTest : GameTest {
    // These accessors look the service up on each call instead of keeping a reference, so a test
    // can go on using them after a restart.
    static ICurrencyService& Currency() { return Service<ICurrencyService>(); }
    static IProgressService& Progress() { return Service<IProgressService>(); }
    static ISwarmService& Swarm() { return Service<ISwarmService>(); }
    static ISwarmUpgradeService& Upgrades() { return Service<ISwarmUpgradeService>(); }

    // Has to come before LaunchToLevel, so that the table is in place when the game starts.
    void WriteTable(const std::string& name, std::string_view json) {
        WriteContent("data/progression/" + name + ".json", json);
    }

    void LaunchAgain() {
        RestartApplication();
        LaunchToLevel();
    }

    // Returns the JSON text of a record without its hash. The text is copied into a string of its
    // own before `bytes` goes out of scope.
    std::string Saved(const std::string& file) {
        const std::string bytes = Engine::Files::Read(DataFolder() / "0_Storage" / file);
        return std::string(Korvane::StorageDomain::Core::Record::ReadHashed(bytes).text);
    }
};

TEST_F(ProgressionTest, ASecondRunFindsEverythingThatTheFirstSaved) {
    LaunchToLevel();
    Currency().AddCurrency(ECurrencyType::DNA, 40);
    Currency().AddCurrency(ECurrencyType::Meat, 12);
    Progress().AddProgress(350);
    for (int egg = 0; egg < 4; ++egg) {
        // Asking for the price before each egg moves it along as in the price test below, where
        // the fourth price is 4 and the fifth 5. The record keeps the fraction, 4.5, and the next
        // run goes on from there to 5.
        Swarm().GetEggCost();
        Swarm().AddEgg();
    }
    Swarm().LevelUpEgg();
    Swarm().BuyGrid("grid5");
    // grid5 gets an egg first and an ant of rank 3 later; the ant replaces the egg, so the record
    // holds a single entry for grid5.
    Swarm().SaveEggAtGrid("grid5");
    Swarm().SaveEggAtGrid("grid1");
    Swarm().SaveAntAtGrid("grid5", 3);
    // The upgrades, the egg's level and the grid take no payment themselves: the balances saved at
    // the end are still 40 and 12.
    for (int step = 0; step < 2; ++step) Upgrades().UpgradeSwarm(Damage, Follower);
    for (int boss = 0; boss < 2; ++boss) Service<IUpgradeService>().OnItemUpgraded("mantis");
    BroadcastEvent(&Service<IEvent>(), EEventType::OnItemActivated, std::string("Lever"));
    Service<ISettingService>().SetMusicValue(false);
    // Remembered instead of written as a number, because the level that 350 points give depends on
    // the game's own table.
    const int level = Progress().CurrentLevel();
    LaunchAgain();

    EXPECT_EQ(Currency().GetCurrency(ECurrencyType::DNA), 40);
    EXPECT_EQ(Progress().CurrentLevel(), level);
    EXPECT_EQ(Swarm().GetHighestAntInGrids(), 3);
    EXPECT_EQ(Swarm().GetEggLevel(), 2);
    EXPECT_EQ(Swarm().GetEggCost(), 5);
    EXPECT_TRUE(Swarm().IsGridBought("grid5"));
    EXPECT_EQ(Upgrades().GetUpgradeLevel(Damage, Follower), 2);
    EXPECT_EQ(Upgrades().GetUpgradeLevel(Damage, Leader), 0);
    EXPECT_EQ(Service<IUpgradeService>().GetItemUpgradeLevel("mantis"), 2);
    EXPECT_TRUE(Service<IUpgradeService>().IsItemActivated("Lever"));
    EXPECT_FALSE(Service<ISettingService>().IsMusicOn());

    // Compares the exact text, so a renamed field or a changed order fails here even if the same
    // code could still read back what it wrote. Enumerators are stored as numbers, so renumbering
    // them would change the meaning of existing saves.
    EXPECT_EQ(Saved("CDMo.bin"), R"({"_currencies":[{"CurrencyType":1,"Amount":40},{"CurrencyType":2,"Amount":12}]})");
    EXPECT_EQ(
        Saved("XPMo.bin"),
        R"({"_totalProgress":350,"_progressPoint":0,"_lastReachedLevel":0,"_owedRewardLevel":0,"_owedRankReward":0})");
    // An egg is stored with level 0, an ant with its rank.
    EXPECT_EQ(Saved("MeDm.bin"),
              R"({"_eggCount":5,"_boughtGrids":["grid1","grid2","grid3","grid4","grid5"],"_itemsInsideGridsInfo":[)"
              R"({"ID":"grid1","IsEgg":true,"level":0},{"ID":"grid5","IsEgg":false,"level":3}],)"
              R"("_eggLevel":2,"_lastEggCost":4.5})");
    // Two upgrades of the same stat make one entry with Level 2, not two entries.
    EXPECT_EQ(Saved("SUDm.bin"), R"({"_swarmUpgradeDataItem":[{"UpgradeType":2,"Level":2,"SwarmType":1}]})");
    EXPECT_EQ(Saved("UDMo.bin"), R"({"_activatedIds":["Lever"],)"
                                 R"("_upgradeItems":[{"<Id>k__BackingField":"mantis","<Level>k__BackingField":2}]})");
    EXPECT_EQ(Saved("SetDmo.bin"), R"({"_soundEffectIsOn":true,"_musicIsOn":false,"_vibrateIsOn":true})");
}

TEST_F(ProgressionTest, AnExperienceRecordFromBeforeTheOwedRewardsLoadsAndOwesNothing) {
    LaunchToLevel();
    // Copied out while the application runs, since the records are written after it has been
    // restarted.
    const std::string key = Service<Korvane::StorageDomain::Abstraction::IStorageConfig>().Key();
    for (const std::string_view json :
         {R"({"_totalProgress":350,"_progressPoint":0,"_lastReachedLevel":0})",
          R"({"_totalProgress":350,"_progressPoint":0,"_lastReachedLevel":0,"_owedRewardLevel":0})"}) {
        RestartApplication();
        // The hash is made from this text and the game's key, so the record passes as one that the
        // game wrote itself.
        const std::string hash = Korvane::StorageDomain::Core::NewDefaultCryptographyHandler().HashInput(json, key);
        // With the earlier copy gone, the 350 read below can come from no other record than the
        // one written here.
        std::filesystem::remove(DataFolder() / "0_Storage/XPMo.bin.previous");
        Engine::Files::WriteAtomically(DataFolder() / "0_Storage/XPMo.bin",
                                       Korvane::StorageDomain::Core::Record::WriteHashed({hash, json}));
        LaunchToLevel();
        // Fields that the record lacks must not be reported as an error; they take the value 0.
        EXPECT_THAT(TakeErrors(), ElementsAre()) << json;
        EXPECT_EQ(Progress().TotalProgress(), 350) << json;
        EXPECT_EQ(Progress().OwedRewardLevel(), 0) << json;
        EXPECT_EQ(Progress().OwedRankReward(), 0) << json;
    }
}

TEST_F(ProgressionTest, ADamagedSaveCostsOnlyItsOwnModel) {
    LaunchToLevel();
    Currency().AddCurrency(ECurrencyType::DNA, 40);
    Swarm().LevelUpEgg();
    RestartApplication();
    // Cuts the swarm's record off between the two runs, so its hash no longer fits. The currency
    // lives in a file of its own and keeps its 40, while the egg falls from level 2 back to 1.
    std::filesystem::resize_file(DataFolder() / "0_Storage/MeDm.bin", 50);
    LaunchToLevel();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MeDm.bin")));
    EXPECT_EQ(Swarm().GetEggLevel(), 1);
    EXPECT_EQ(Currency().GetCurrency(ECurrencyType::DNA), 40);
}

TEST_F(ProgressionTest, ABalanceCannotBeOverspentAndStopsAtTheLargestInteger) {
    LaunchToLevel();
    std::vector<int> changes;
    // Records the change that each event announces. Refused removals announce nothing, so five
    // calls leave three entries.
    ListenToEvent(&Service<IEvent>(), EEventType::OnCurrencyValueChanged,
                  Bind(&Owner(), [&](ECurrencyType, int change) { changes.push_back(change); }));

    // Removing 0 is refused even though any balance would cover it.
    EXPECT_FALSE(Currency().TryRemoveCurrency(ECurrencyType::DNA, 0));
    Currency().AddCurrency(ECurrencyType::DNA, 25);
    EXPECT_TRUE(Currency().TryRemoveCurrency(ECurrencyType::DNA, 10));
    EXPECT_FALSE(Currency().TryRemoveCurrency(ECurrencyType::DNA, 16));
    // The balance is 15 by now, so adding the largest integer would overflow. It stops at MOST
    // instead, and the event carries what was really added, MOST - 15.
    Currency().AddCurrency(ECurrencyType::DNA, MOST);

    EXPECT_EQ(Currency().GetCurrency(ECurrencyType::DNA), MOST);
    EXPECT_THAT(changes, ElementsAre(25, -10, MOST - 15));
    EXPECT_TRUE(Currency().GetResourceSprite(EResource::Meat));
}

TEST_F(ProgressionTest, ExperienceMakesLevelsUpToTheLast) {
    WriteTable("ProgressDataConfig", R"({"type": "ProgressDataConfig", "_levelValues": [{"progressNeeded": 100},
        {"progressNeeded": 150}, {"progressNeeded": 250, "RewardInfo": {"Resource": "DNA", "RewardCount": 7}}]})");
    // The shipped chain's later missions, and its later areas, ask for levels that these three lack.
    UseMissions(R"({"type": "BittingMission", "TargetCount": 1})");
    std::string areas = Engine::Files::Read(ContentFolder() / "templates/level/Areas.json");
    // If a level is not found, find returns npos and replace throws std::out_of_range, so a change
    // in the shipped areas ends the test here instead of passing unnoticed.
    for (const std::string_view level : {"5", "8", "11", "13"}) {
        const std::string unlock = fmt::format(R"("_unlockLevel": {})", level);
        areas.replace(areas.find(unlock), unlock.size(), R"("_unlockLevel": 3)");
    }
    WriteContent("templates/level/Areas.json", areas);
    LaunchToLevel();
    const auto add = [](int amount) {
        Progress().AddProgress(amount);
        return std::tuple(Progress().CurrentLevel(), Progress().CurrentProgress(),
                          Progress().CurrentLevelProgressNeeded());
    };

    // Points beyond a level carry over: 99 + 21 = 120 leaves 20 in level 2. Exactly the points
    // needed are enough, as 20 + 130 = 150 gives level 3 with 0. There is no level after that, so
    // progress goes on growing past 250; the total stops at MOST, of which the first two levels
    // used 100 + 150.
    EXPECT_THAT(add(99), FieldsAre(1, 99, 100));
    EXPECT_THAT(add(21), FieldsAre(2, 20, 150));
    EXPECT_THAT(add(130), FieldsAre(3, 0, 250));
    EXPECT_THAT(add(MOST), FieldsAre(3, MOST - 250, 250));
    EXPECT_THAT(Progress().GetReward(), FieldsAre(EResource::DNA, 7));
}

TEST_F(ProgressionTest, TheFirstAreaOfATypeCountsUntilItIsGone) {
    // An unlocked area whose completion can be set, which is how the test tells which of two
    // registered areas gives the answer.
    struct OpenArea final : Object, IArea {
        EArea Area() const override { return EArea::All; }
        bool IsUnlocked() const override { return true; }
        bool IsCompleted() const override { return isCompleted; }
        bool isCompleted = false;
    };
    LaunchToLevel();
    auto first = std::make_unique<OpenArea>();
    OpenArea second;
    second.isCompleted = true;

    Progress().RegisterArea(EArea::All, first.get());
    // The first area is still alive, so this registration is ignored and not queued. That is why
    // `second` has to register again after the first is gone.
    Progress().RegisterArea(EArea::All, &second);
    EXPECT_TRUE(Progress().IsAreaUnlocked(EArea::All));
    EXPECT_FALSE(Progress().IsAreaCompleted(EArea::All));
    // Nothing unregisters the area; the service has to notice by itself that the object behind the
    // pointer no longer exists.
    first.reset();
    EXPECT_FALSE(Progress().IsAreaUnlocked(EArea::All));
    Progress().RegisterArea(EArea::All, &second);
    EXPECT_TRUE(Progress().IsAreaCompleted(EArea::All));
}

TEST_F(ProgressionTest, EggsGrowDearerEverMoreSlowlyAndTheHighestAntIsTheRank) {
    // With one cost in the table the egg can be levelled up once, and -1 then stands for no
    // further upgrade.
    WriteTable("AntEggUpgradeCost", R"({"type": "AntEggUpgradeCost", "Cost": [15]})");
    LaunchToLevel();
    std::vector<int> prices;
    for (int egg = 0; egg < 9; ++egg) {
        prices.push_back(Swarm().GetEggCost());
        Swarm().AddEgg();
    }
    EXPECT_THAT(prices, ElementsAre(2, 3, 4, 4, 5, 5, 6, 6, 6));
    EXPECT_EQ(Swarm().GetUpgradeCost(), 15);
    Swarm().LevelUpEgg();
    EXPECT_EQ(Swarm().GetUpgradeCost(), -1);

    EXPECT_EQ(Swarm().GetHighestAntInGrids(), 2) << "an empty board has the rank of its eggs";
    // Once something lies on the board the egg level of 2 no longer counts: a lone egg makes rank
    // 1, although it is stored as level 0.
    Swarm().SaveEggAtGrid("grid1");
    EXPECT_EQ(Swarm().GetHighestAntInGrids(), 1);
    Swarm().SaveAntAtGrid("grid2", 5);
    Swarm().SaveAntAtGrid("grid3", 2);
    EXPECT_EQ(Swarm().GetSwarmStat(Leader).Level, 5);
    EXPECT_EQ(Swarm().GetCountOfAntByLevel(0), 1);
    Swarm().RemoveAntFromGrid("grid2");
    EXPECT_EQ(Swarm().GetSwarmStat(Follower).Level, 2);

    // Rank 99 is beyond the tables, and each lookup deals with it differently: follower data stops
    // at the highest rank, leader data is empty, and the model falls back to the first follower's
    // and logs an error. The index in that error counts from zero, hence 98.
    EXPECT_EQ(Swarm().GetFollowerSwarmData(99)->Level, Swarm().GetMaxUpgradeLevel());
    EXPECT_FALSE(Swarm().GetLeaderSwarmData(99));
    EXPECT_EQ(Swarm().GetAntModelTemplate(99, Leader), Swarm().GetAntModelTemplate(1, Follower));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid index 98")));
}

TEST_F(ProgressionTest, ARankThatATableLacksIsNamedWithItsTable) {
    // The start refuses a table with a gap; a rank above both tables can still be met, as a save may hold one.
    LaunchToLevel();
    Swarm().SaveAntAtGrid("grid1", 3);
    EXPECT_EQ(Swarm().GetSwarmStat(Leader).SwarmGroupCounts, 7);

    Swarm().SaveAntAtGrid("grid1", 13);
    EXPECT_THAT([] { Swarm().GetSwarmStat(Leader); },
                testing::ThrowsMessage<Engine::NullReferenceError>(testing::HasSubstr(
                    "MeDm.bin holds an ant of rank 13, above LeaderSwarmDataCollection, whose highest is 12")));
    // The follower lookup does not throw for the same ant but uses its highest rank.
    EXPECT_EQ(Swarm().GetSwarmStat(Follower).Level, 12);
}

TEST_F(ProgressionTest, EachStatAppliesItsIncrementInItsOwnWay) {
    std::vector<std::string> tables;
    // All six tables share base 3 and increment 0.5, so differing results come from the stat's own
    // rule. The first entry has no increment and holds the price of the step to the second; the
    // second has no price, which makes it the last level.
    for (const char* stat : {"MoveSpeed", "AttackSpeed", "Damage", "Regen", "Carry", "ChewingTime"}) {
        tables.push_back(fmt::format(R"({{"type": "SwarmUpgradeData", "swarmType": "Leader", "UpgradeType": "{}",
            "BaseValue": 3, "UpgradeInfo": [{{"CurrencyType": "DNA", "CurrencyAmount": 9, "NeededLevel": 2}},
            {{"UpgradeStatValue": 0.5}}]}})",
                                     stat));
    }
    WriteTable("LeaderUpgradeDataCollection",
               fmt::format(R"({{"type": "DataCollection", "_collection": [{}]}})", fmt::join(tables, ",")));
    WriteTable("FollowerUpgradeDataCollection", R"({"type": "DataCollection"})");
    LaunchToLevel();
    float announced = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnStatUpgraded, Bind(&Owner(), [&](EUpgradeType stat, ESwarmType of) {
        // Reads the stat while the event is being delivered, so the new level must be in place
        // before the event goes out.
        announced = Upgrades().GetCurrentStat(stat, of);
    }));

    EXPECT_EQ(Upgrades().AvailableUpgradeCount(), 0);
    Swarm().SaveAntAtGrid("grid1", 2);
    // The ant of rank 2 meets NeededLevel for all six. No DNA has been earned, so the count goes
    // by rank and not by what the player can afford.
    EXPECT_EQ(Upgrades().AvailableUpgradeCount(), 6);
    // One upgrade by 0.5 on base 3: the two speeds multiply, 3 * 1.5 = 4.5; Damage and Carry add,
    // 3.5; ChewingTime subtracts, 2.5; Regen is the bare increment without its base.
    const std::pair<EUpgradeType, float> cases[] = {{MoveSpeed, 4.5f}, {AttackSpeed, 4.5f}, {Damage, 3.5f},
                                                    {Regen, 0.5f},     {Carry, 3.5f},       {ChewingTime, 2.5f}};
    for (const auto& [stat, value] : cases) {
        EXPECT_THAT(Upgrades().GetSwarmUpgradeCost(stat, Leader), Optional(FieldsAre(ECurrencyType::DNA, 9)));
        Upgrades().UpgradeSwarm(stat, Leader);
        EXPECT_EQ(announced, value) << EnumName(stat);
        EXPECT_FALSE(Upgrades().GetSwarmUpgradeCost(stat, Leader));
        // At the last level there is no next entry, so the current increment is returned.
        EXPECT_EQ(Upgrades().GetNextIncrement(stat, Leader), 0.5f);
    }

    // The follower has no tables here, yet its move and chewing speeds are the leader's values.
    // Damage is not shared and stays 0, and asking for its level throws.
    const auto follower = Swarm().GetSwarmStat(Follower);
    EXPECT_EQ(follower.SwarmMoveSpeed, 4.5f);
    EXPECT_EQ(follower.SwarmChewingSpeed, 2.5f);
    EXPECT_EQ(follower.SwarmDamage, 0);
    EXPECT_THROW(Upgrades().IsReachedMaxLevel(Damage, Follower), Engine::KeyNotFoundError);
}

TEST_F(ProgressionTest, AControlIsHiddenUntilItsIdIsActivatedAndStaysVisibleInLaterRuns) {
    const auto spawnControl = [this]() -> SceneObject& {
        SceneObject& control = Spawn(R"({"components": {"ItemActivator": {"_id": "Lever"}}})");
        // Frames are stepped so that the component can settle the control's visibility before the
        // test looks at it.
        StepFrames();
        return control;
    };
    LaunchToLevel();
    const SceneObject& control = spawnControl();
    BroadcastEvent(&Service<IEvent>(), EEventType::OnItemActivated, std::string("Another"));
    EXPECT_FALSE(control.ActiveSelf());
    BroadcastEvent(&Service<IEvent>(), EEventType::OnItemActivated, std::string("Lever"));
    EXPECT_TRUE(control.ActiveSelf());

    LaunchAgain();
    // No event is sent in this run; the saved id alone makes the control visible.
    EXPECT_TRUE(spawnControl().ActiveSelf());
}

TEST_F(ProgressionTest, TheGamesTablesServeEveryRankAndSellNothingWithoutEffect) {
    LaunchToLevel();
    for (int rank = 1; rank <= Swarm().GetMaxUpgradeLevel(); ++rank) {
        // Reusing one grid replaces the ant, so `rank` is the highest on the board each time.
        // After the loop the top rank stays there, which is what unlocks each upgrade below.
        Swarm().SaveAntAtGrid("grid1", rank);
        EXPECT_EQ(Swarm().GetSwarmStat(Follower).Level, rank);
        EXPECT_EQ(Swarm().GetSwarmStat(Follower).SwarmGroupCounts, Swarm().GetSwarmStat(Leader).SwarmGroupCounts);
        EXPECT_TRUE(Swarm().GetAntModelTemplate(rank, Leader));
    }
    for (const auto& tables : {Upgrades().LeaderSwarmUpgradeData(), Upgrades().FollowerSwarmUpgradeData()}) {
        for (const auto& table : tables) {
            const EUpgradeType stat = table->UpgradeType;
            const ESwarmType of = table->swarmType;
            // Buys each stat up to its last level and wants every step to have a larger increment
            // than the one before it.
            for (; !Upgrades().IsReachedMaxLevel(stat, of); Upgrades().UpgradeSwarm(stat, of)) {
                EXPECT_TRUE(Upgrades().IsLevelReachedToUnlock(*table)) << table->Description;
                EXPECT_GT(Upgrades().GetNextIncrement(stat, of), Upgrades().GetStatIncrements(stat, of));
            }
            // Checked at the last level, where a stat that its increments lower, such as
            // ChewingTime, is at its smallest.
            EXPECT_GT(Upgrades().GetCurrentStat(stat, of), 0) << table->Description;
        }
    }
}

}  // namespace
