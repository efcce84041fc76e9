/*
 * Tests the ants that follow the leader: how they keep their places, fight, fetch loot, die and
 * are replaced. Most tests start on the empty meadow, place prey or meat there, step the game and
 * then compare the followers' state with what the services and events report. Where one ant is to
 * be watched alone, the AntManager is switched off and the orders are given by hand. The last test
 * instead plays ten minutes in the full scene, choosing a goal for the leader five times a second,
 * and looks at the totals at the end.
 */
#include "engine/navigation/NavMesh.h"
#include "game/swarm/SwarmTest.h"
#include "gameplay/swarm/manager/AntManager.h"
#include "support/AllocationCounter.h"

namespace {

using Engine::Input::InjectKey;
using Managements::Gameplay::NpcHealth;

class FollowerTest : public SwarmTest {
protected:
    // Holds the key down for one frame and up for the next, so that each call counts as a new
    // press.
    void PressF() {
        for (const bool isDown : {true, false}) {
            InjectKey(Key::F, isDown);
            StepFrames();
        }
    }
    void GrowTo(std::size_t count) {
        // The loop below has no time limit and ends only once the swarm has reached the count, so
        // the highest rank comes first.
        RankUp(Service<ISwarmService>().GetMaxUpgradeLevel());
        while (Followers().size() < count) PressF();
    }

    /// Loads the leader, so that the followers look for loot, and steps until one has reserved an item.
    std::pair<Ref<AntFollower>, Ref<Collectable>> SendOneForLoot() {
        DropMeat(Leader().Position());
        const Ref<Collectable> item = DropMeat(Leader().Position() + Vec3(2.2f, 0, -0.5f));
        EXPECT_TRUE(StepUntil([&] { return item->IsSelected(); }, 1));
        // Finds the follower that names this item as its target. The result is null when there is
        // none, so callers must check it before use.
        const auto fetcher =
            std::ranges::find(Followers(), item, [](auto ant) { return ant->TargetCollectableItem(); });
        return {fetcher != Followers().end() ? *fetcher : nullptr, item};
    }

    /// A spot south-west of the meadow where nothing walks, farther from where ants walk than their reach.
    static Vec3 OffTheWay() {
        const Vec3 spot(-3, 0, 7.4f);
        // Finding no walkable ground within 0.6 proves the premise of the tests that put an item
        // here.
        EXPECT_FALSE(Engine::NavMesh::SamplePosition(spot, 0.6f));
        return spot;
    }
};

TEST_F(FollowerTest, TheSwarmKillsChewsCarriesAndDelivers) {
    StartOnEmptyMeadow();
    std::pair<int, int> cargo;
    ListenToEvent(&Service<IEvent>(), EEventType::OnCargoChanged, Bind(&Owner(), [&](int carried, int capacity) {
        cargo = {carried, capacity};
    }));
    const Vec3 spot = MEADOW + Vec3(3, 0, 0);
    const Ref<IEnemy> prey = PlaceSittingPrey(spot, 40);

    for (int frame = 0; frame < 20 * 60 && !prey->IsBitten(); ++frame) StepTowards(spot);
    ASSERT_TRUE(prey->IsBitten());
    const auto load = [&] { return Leader().CarryCount() + FollowersLoad(); };
    // The leader carries several items and each follower one: a leader with room for 2 and 3
    // followers make 5. The haul is then 5 as well, since six items would not fit.
    const int capacity = Leader().CarrySize() + static_cast<int>(Followers().size());
    const int haul = std::min(6, capacity);
    for (int frame = 0; frame < 10 * 60 && load() < haul; ++frame) {
        // There may be no meat in sight yet, or no more of it; the leader then keeps to the place
        // of the prey.
        const Ref<Transform> meat = Service<ILocationService>().GetNearestResource(EResource::Meat);
        StepTowards(meat ? meat->Position() : spot);
    }
    EXPECT_GT(FollowersLoad(), 0);
    EXPECT_EQ(cargo, std::pair(haul, capacity));

    ASSERT_TRUE(WalkTo(NestPosition()));
    StepSeconds(2);
    EXPECT_EQ(Credited(), haul);
    EXPECT_EQ(cargo, std::pair(0, capacity));
}

TEST_F(FollowerTest, TheCargoMeterCountsTheAntsThatJoinAndThoseThatHaveGone) {
    StartOnEmptyMeadow();
    std::pair<int, int> cargo;
    ListenToEvent(&Service<IEvent>(), EEventType::OnCargoChanged, Bind(&Owner(), [&](int carried, int capacity) {
        cargo = {carried, capacity};
    }));
    // Worked out anew at each call, since the number of followers changes during the test.
    const auto capacity = [&] { return Leader().CarrySize() + static_cast<int>(Followers().size()); };
    PressF();
    EXPECT_EQ(cargo, std::pair(0, capacity()));

    Followers()[0]->TakeDamage(1e6f);
    // A dead ant stays for this delay before it is destroyed; the tenth of a second lets the meter
    // hear of it.
    StepSeconds(Managements::Gameplay::Swarm::Follower::AntFollower::DESTROY_DELAY + 0.1f);
    EXPECT_EQ(cargo, std::pair(0, capacity()));
}

TEST_F(FollowerTest, FortyFlowBehindTheLeaderWithoutJitterOrAllocationAndComeToRestApart) {
    StartOnEmptyMeadow();
    GrowTo(40);
    // The two walks end with a stretch to the right, so the swarm is already lined up behind a
    // leader who will run right.
    ASSERT_TRUE(WalkTo({-8, 0, 12}));
    ASSERT_TRUE(WalkTo({-3, 0, 12}));
    StepSeconds(4);
    InjectKey(Key::D, true);
    StepSeconds(1);

    const float pace = Leader().SwarmData().SwarmMoveSpeed * 1.15f;
    std::ptrdiff_t stumbles = 0;
    // Counts from its construction on, so it comes after the growing and the start of the run,
    // which may allocate.
    const AllocationCounter allocations;
    for (int frame = 0; frame < 100; ++frame) {
        StepFrames();
        // An ant stumbles in a frame in which it moves at less than half the leader's pace. Forty
        // ants over 100 frames give 4000 samples, of which fewer than 80, or one in fifty, may be
        // stumbles.
        stumbles += std::ranges::count_if(
            Followers(), [&](const auto& ant) { return glm::length(ant->Agent()->Velocity()) < pace / 2; });
    }
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_LT(stumbles, 40 * 100 / 50);  // The flanks brush past a rock.

    InjectKey(Key::D, false);
    StepSeconds(3);
    for (const auto& ant : Followers()) {
        EXPECT_LT(DistanceXZ(ant->Position(), ant->SlotPosition()), 1.8f);
        // The leader ran to the right, so behind it means a smaller x.
        EXPECT_LT(ant->Position().x, Leader().Position().x - 0.3f);
        for (const auto& other : Followers()) {
            // An ant is at no distance from itself, so that pair is let through.
            EXPECT_TRUE(ant == other || DistanceXZ(ant->Position(), other->Position()) > 0.25f);
        }
    }
}

TEST_F(FollowerTest, OneThatCannotGetToItsSlotStillJoinsAFight) {
    StartOnEmptyMeadow();
    // With the manager off, the slot and the target set by hand are the only orders that the ant
    // has.
    Find<Managements::Gameplay::Swarm::AntManager::AntManager>().SetEnabled(false);
    AntFollower& ant = *Followers().front();
    // A slot in the air above the ground cannot be reached on foot.
    ant.SetSlotPosition(MEADOW + Math::UP * 0.6f);
    StepSeconds(2);
    IEnemy& prey = PlaceSittingPrey(MEADOW + Vec3(4, 0, 0), 10000);
    ant.SetEnemyTarget(prey, {}, false);
    EXPECT_TRUE(StepUntil([&] { return prey.CurrentHealth() < 10000; }, 3));
}

TEST_F(FollowerTest, InCirclingModeOneRunsRoundItsEnemyAndDoesNoHarm) {
    StartOnEmptyMeadow();
    Find<Managements::Gameplay::Swarm::AntManager::AntManager>().SetEnabled(false);
    AntFollower& ant = *Followers().front();
    IEnemy& prey = PlaceSittingPrey(MEADOW + Vec3(3, 0, 0), 10000);
    ant.SetEnemyTarget(prey, {}, true);
    StepSeconds(2);
    // The sides are awaited in the order of a run from right to front to left to back. The dot
    // product is the ant's distance from the enemy along that side, so each of them must be
    // reached by more than half a unit.
    for (const Vec3& side : {Math::RIGHT, Math::FORWARD, -Math::RIGHT, -Math::FORWARD}) {
        EXPECT_TRUE(StepUntil([&] { return glm::dot(ant.Position() - prey.Position(), side) > 0.5f; }, 3));
    }
    EXPECT_EQ(prey.CurrentHealth(), 10000);
}

TEST_F(FollowerTest, TheyRingTheirPreyAndShareThemselvesOutAmongSeveral) {
    StartOnEmptyMeadow();
    GrowTo(40);
    StepSeconds(6);
    const IEnemy& first = PlaceSittingPrey(MEADOW + Vec3(0, 0, 1.8f), 1'000'000);
    StepSeconds(5);

    std::array<int, 4> byQuarter{};
    int withinReach = 0;
    for (const auto& ant : Followers()) {
        const Vec3 offset = ant->Position() - first.Position();
        // Numbers the quarters from 0 to 3: a positive x adds 1 and a positive z adds 2, so an ant
        // at (-0.5, 0.3) from the prey counts in quarter 2.
        ++byQuarter[(offset.x > 0 ? 1 : 0) + (offset.z > 0 ? 2 : 0)];
        // Compares where the ant stands, seen from the prey, with the offset it was given there.
        withinReach += DistanceXZ(offset, ant->EnemyOffset()) < first.Radius() ? 1 : 0;
    }
    EXPECT_GE(withinReach, 36);
    // An even ring would have ten ants in each quarter; seven leaves some room for crowding.
    EXPECT_THAT(byQuarter, testing::Each(testing::Ge(7)));

    const IEnemy& second = PlaceSittingPrey(MEADOW + Vec3(1.9f, 0, -0.5f), 1'000'000);
    StepSeconds(3);
    // With two enemies the forty split evenly, so exactly half must have changed over.
    EXPECT_EQ(std::ranges::count(Followers(), &second, [](const auto& ant) { return ant->Enemy().Get(); }), 20);
    EXPECT_LT(second.CurrentHealth(), 1'000'000);
}

TEST_F(FollowerTest, OneThatDiesOnItsWayToAnItemReleasesIt) {
    StartOnEmptyMeadow();
    const auto [fetcher, item] = SendOneForLoot();
    fetcher->TakeDamage(1e6f);
    // Checked without a step in between: the reservation has to end with the death itself, or no
    // other ant could take the item.
    EXPECT_FALSE(item->IsSelected());
    // Another follower has fetched the item that was set free.
    EXPECT_TRUE(StepUntil([this] { return FollowersLoad() == 1; }, 3));
}

TEST_F(FollowerTest, OneThatIsCalledToAFightOnItsWayToAnItemReleasesIt) {
    StartOnEmptyMeadow();
    Collectable& item = DropMeat(MEADOW + Vec3(4, 0, 0));
    IEnemy& prey = PlaceSittingPrey(MEADOW + Vec3(0, 0, 1.8f), 10000);
    AntFollower& ant = *Followers().front();
    // Both orders come within one frame, and the fight comes first.
    ant.SetCollectable(item);
    ant.SetEnemyTarget(prey, {}, false);
    StepSeconds(0.5f);
    EXPECT_FALSE(item.IsSelected());
    EXPECT_FALSE(item.IsPickedUp());
}

TEST_F(FollowerTest, NoneSetsOutForAnItemThatLiesBeyondItsReachAndItVanishesAsUntouched) {
    StartOnEmptyMeadow();
    const Vec3 spot = OffTheWay();
    DropMeat(Leader().Position());
    ASSERT_TRUE(StepUntil([&] { return Leader().CarryCount() > 0; }, 1));
    ASSERT_TRUE(WalkTo(spot + Vec3(1.5f, 0, 0)));
    StepSeconds(2);
    // Makes sure that an ant is near enough to notice the item, so that distance alone cannot be
    // why it is left lying.
    ASSERT_TRUE(
        std::ranges::any_of(Followers(), [&](const auto& ant) { return DistanceXZ(ant->Position(), spot) < 3; }));

    Collectable& beyond = DropMeat(spot);
    // A second item within reach shows that the followers do look for loot at this moment.
    DropMeat(spot + Vec3(1, 0, -1.6f));
    EXPECT_TRUE(StepUntil([this] { return FollowersLoad() == 1; }, 3)) << "the one that can be reached is fetched";
    StepSeconds(2);
    ASSERT_TRUE(WalkTo(MEADOW));
    StepSeconds(3);
    for (const Ref<AntFollower>& ant : Followers()) EXPECT_LT(DistanceXZ(ant->Position(), Leader().Position()), 4);
    EXPECT_FALSE(beyond.IsSelected());
    EXPECT_TRUE(StepUntil([&] { return !beyond.IsActiveAndEnabled(); }, 31)) << "it lies untouched, and goes";
}

TEST_F(FollowerTest, OneWhoseItemComesToRestBeyondItsReachLetsItGoAndFollows) {
    StartOnEmptyMeadow();
    const auto [fetcher, item] = SendOneForLoot();
    ASSERT_TRUE(fetcher);
    // The item moves after it was reserved, so the follower already on its way has to find out
    // that it cannot get there.
    item->GetTransform().SetPosition(OffTheWay());
    StepSeconds(0.5f);
    EXPECT_FALSE(item->IsSelected());
    EXPECT_FALSE(fetcher->TargetCollectableItem());
    StepSeconds(3);
    EXPECT_LT(DistanceXZ(fetcher->Position(), Leader().Position()), 4);
}

TEST_F(FollowerTest, TheDeadAreNotHealedAndAreReplacedAtTheNestAfterThirteenSeconds) {
    StartOnEmptyMeadow();
    const std::size_t count = Followers().size();
    const Ref<AntFollower> dead = Followers()[0];
    const NpcHealth& wounded = *Followers()[1]->GetComponent<NpcHealth>();
    dead->TakeDamage(1e6f);
    Followers()[1]->TakeDamage(3.9f);
    // Damage counts in whole points, so 3.9 takes away 3.
    EXPECT_EQ(wounded.CurrentHealth(), wounded.MaxHealth() - 3);

    Teleport(NestPosition());
    StepSeconds(0.1f);
    EXPECT_EQ(wounded.CurrentHealth(), wounded.MaxHealth());
    // An upgrade of the followers' stats must not bring back an ant that has died but is still
    // held here.
    BroadcastEvent(&Service<IEvent>(), EEventType::OnStatUpgraded, EUpgradeType::Damage, ESwarmType::Follower);
    EXPECT_TRUE(dead->IsDead());
    // Takes the leader away from the nest, so that the replacement has to run after it.
    Teleport(MEADOW);

    // With the 0.1 seconds at the nest this makes 12.8 since the death. The replacement may then
    // take 0.4 more, which puts it between 12.8 and 13.2 seconds.
    StepSeconds(12.7f);
    EXPECT_EQ(Followers().size(), count - 1);
    ASSERT_TRUE(StepUntil([&] { return Followers().size() == count; }, 0.4f));
    // The ant that joined last stands at the end of the list.
    const AntFollower& replacement = *Followers().back();
    EXPECT_LT(DistanceXZ(replacement.Position(), NestPosition()), 0.5f);
    EXPECT_FALSE(replacement.IsDead());
    EXPECT_TRUE(StepUntil([&] { return DistanceXZ(replacement.Position(), MEADOW) < 1.5f; }, 6));
}

TEST_F(FollowerTest, OnlyARiseInRankChangesTheAnts) {
    StartOnEmptyMeadow();
    RankUp(4);
    StepSeconds(2);
    const auto stats = Service<ISwarmService>().GetSwarmStat(ESwarmType::Follower);
    EXPECT_EQ(std::ssize(Followers()), stats.SwarmGroupCounts);
    EXPECT_FLOAT_EQ(Followers().front()->Scale(), stats.SwarmSizeMulti);
    EXPECT_EQ(Leader().GetAntBody()->Name(), "Body04");
    EXPECT_EQ(Followers().back()->GetAntBody()->Name(), "Body01");

    Leader().TakeDamage(10);
    // A rank below the present one must change nothing: the leader keeps both its body and its
    // wound, where a new body or a refill of health would show.
    RankUp(2);
    const NpcHealth& health = *Leader().GetComponent<NpcHealth>();
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth() - 10);
    EXPECT_EQ(Leader().GetAntBody()->Name(), "Body04");
}

TEST_F(FollowerTest, TenMinutesOfFightingWithFortyLogNoErrorAndLeaveNothingBehind) {
    Start();
    GrowTo(40);
    int chewed = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnEnemyBitten, Bind(&Owner(), [&](Ref<IEnemy>) { ++chewed; }));
    const ILocationService& world = Service<ILocationService>();

    // The first rule that applies wins: carry a load home, go to a body to bite within 6, then
    // fetch meat in the first 6 of every 20 seconds, then hunt. The prey changes every half
    // minute, and the last 19 seconds of every two minutes go to the boss. At second 110 there is
    // no turn for meat (110 % 20 is 10), and 110 % 120 is above 100, so the goal is the boss. With
    // no enemy left it is the boss too, or else the meadow.
    const auto chooseGoal = [&](int second) -> Vec3 {
        if (Leader().IsCarry()) return NestPosition();
        if (const auto body = world.GetNearestEnemyForBitting(Leader().Position(), 6)) return body->Position();
        const auto meat = world.GetNearestResource(EResource::Meat);
        if (meat && second % 20 < 6) return meat->Position();
        const auto enemy = world.GetNearestEnemyById(second % 60 < 30 ? "ladybird" : "aphid");
        return second % 120 > 100 || !enemy ? world.GetNearestBoss().value_or(MEADOW) : enemy->Position();
    };

    std::size_t objectsAtHalfTime = 0;
    for (int second = 0; second < 600; ++second) {
        for (int decision = 0; decision < 5; ++decision) {
            const Vec3 goal = chooseGoal(second);
            // Standing in the nest with a fresh load delivers nothing.
            StepTowards(Leader().IsCarry() && DistanceXZ(Leader().Position(), goal) < 0.5f ? MEADOW : goal);
            // Five longer steps make up 11/60 of a second. With the one frame of StepTowards that
            // is 12/60, so five decisions fill one second.
            for (int frame = 0; frame < 5; ++frame) App().Step(11.0f / 60 / 5);
        }
        // The home clearing is no match for this swarm.
        if (second % 7 == 0) Followers()[second % Followers().size()]->TakeDamage(1e6f);
        // The leader dies at seconds 100, 250, 400 and 550.
        if (second % 150 == 100) Leader().TakeDamage(1e6f);
        if (second == 300) objectsAtHalfTime = Engine::SceneManager::Get().ObjectCount();
    }
    EXPECT_GT(chewed, 30);
    EXPECT_GT(Credited(), 60);
    // One ant is killed every 7 seconds and replaced after 13, so about two are missing at a time;
    // the rest of the margin is for losses in the fights.
    EXPECT_GE(Followers().size(), 36U);
    // Objects left behind would add up over the second half. If there were 400 at second 300, the
    // end must show fewer than 500.
    EXPECT_LT(Engine::SceneManager::Get().ObjectCount(), objectsAtHalfTime * 5 / 4);
}

}  // namespace
