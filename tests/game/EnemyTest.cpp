/*
 * Plays out the life of enemies: patrol, flight or chase, death, chewing, loot and replacement,
 * along with the bars, labels, sounds and analytics that go with it. Most tests narrow the garden
 * to one kind with chosen numbers through KeepOnly, which has to happen before Start launches the
 * game. Start also records death, bite and removal events and keeps the creature under test in
 * enemy, a reference that turns false once the body is gone. The boss tests project labels to
 * screen pixels to check their place, size and overlap.
 */
#include <map>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/WorldTest.h"
#include "gameplay/enemies/EnemyBossReSpawnTimer.h"
#include "gameplay/health/Bars.h"
#include "gameplay/health/BitingProgressBarUI.h"
#include "gameplay/health/HealthTextEffect.h"
#include "gameplay/health/ProgressBarPool.h"
#include "gameplay/health/ProgressBarUIResource.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/world/Collectable.h"

namespace {

using namespace Managements::Gameplay;
using Common::Enums::EEnemyState;
using Common::Enums::ESwarmAudio;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// It stands where it was spawned, outlasts any attack, and has round numbers.
constexpr std::string_view STURDY = R"("MaxHealth": 100000, "AttackDamage": 1, "moveRadius": 0, "ScaleFactor": 1,
    "detectionRadius": 3.5, "chaseEscapeRadius": 4, "XpReward": 0, "DnaReward": 5, "MeatCount": 4)";

class EnemyTest : public WorldTest {
protected:
    void Start() {
        // The game must be running before its event service is asked for and the tested creature
        // is looked up.
        Launch();
        IEvent* bus = &Service<IEvent>();
        const auto note = [this](const char* what) {
            return Bind(&Owner(), [this, what](Ref<IEnemy>) { events.emplace_back(what); });
        };
        ListenToEvent(bus, EEventType::OnEnemyDied, note("died"));
        ListenToEvent(bus, EEventType::OnEnemyBitten, note("bitten"));
        ListenToEvent(bus, EEventType::OnEnemyDestroyed, note("destroyed"));
        enemy = Tested();
    }

    bool StepUntilState(EEnemyState state, float seconds = 10) {
        return StepUntil([&] { return enemy->CurrentState() == state; }, seconds);
    }
    // Deals exactly the health that is left, so a second call on a dead enemy deals zero damage.
    void Kill() { enemy->TakeDamage(enemy->CurrentHealth(), true); }
    void Chew(float seconds) {
        // One bite for each frame of 1/60 s. The loop ends early when the body disappears, so
        // callers may pass a generous time.
        for (float time = 0; time < seconds && enemy; time += 1.0f / 60) {
            enemy->TakeBite();
            StepFrames();
        }
    }
    static float ChewingTime() {
        // Chewing times in the tests are fractions of this stat, so they hold when its value is
        // tuned.
        return Service<Services::Abstraction::Swarm::ISwarmUpgradeService>().GetCurrentStat(EUpgradeType::ChewingTime,
                                                                                            ESwarmType::Leader);
    }
    static std::vector<Ref<Collectable>> LootInTheMeadow() {
        auto items = All<Collectable>();
        // Keeps only items within 1.2 m of the spawn point, so loot elsewhere does not count.
        std::erase_if(items, [](auto item) { return glm::distance(item->GetTransform().Position(), MEADOW) > 1.2f; });
        return items;
    }

    Ref<IEnemy> enemy;
    std::vector<std::string> events;
};

TEST_F(EnemyTest, PreyFleesToTheFarSideOfItsTerritoryAndCalmsDown) {
    KeepOnly("Aphid", STURDY);
    Start();
    EXPECT_EQ(enemy->CurrentState(), EEnemyState::Patrol);

    // At 3.2 m the leader is inside the detection radius of 3.5 m.
    Leader().SetPosition(MEADOW - Vec3(3.2f, 0, 0));
    ASSERT_TRUE(StepUntilState(EEnemyState::Escape, 0.2f));
    StepFrames(2);
    // The flight goes straight away from the leader: it stands on the negative x side, so the
    // target lies 4 m out on the positive side, which is the chaseEscapeRadius.
    EXPECT_THAT(enemy->TargetPosition(), IsNear(MEADOW + Vec3(4, 0, 0), 0.2f));

    Leader().SetPosition({});
    ASSERT_TRUE(StepUntilState(EEnemyState::Patrol));
    EXPECT_NEAR(glm::distance(enemy->Position(), MEADOW), 3.7f, 0.4f);
}

TEST_F(EnemyTest, AHunterChasesStrikesInRhythmAndGivesUpAtTheEdgeOfItsTerritory) {
    KeepOnly("Ladybird", STURDY);
    Start();
    const Ref<NpcHealth> health = Leader().GetComponent<NpcHealth>();
    const Ref<Engine::Animator> animator = enemy->GetTransform().GetComponentInChildren<Engine::Animator>();

    Leader().SetPosition(MEADOW + Vec3(0, 0, 3));
    ASSERT_TRUE(StepUntilState(EEnemyState::Chase, 0.2f));
    ASSERT_TRUE(StepUntilState(EEnemyState::Attack));
    std::vector<double> blows;
    while (blows.size() < 3) {
        const int before = health->CurrentHealth();
        // A blow is recognised by the drop in the leader's health, so its time is that of the
        // damage and not of the animation's start.
        ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() < before; }, 3));
        blows.push_back(Time::Now());
        EXPECT_EQ(animator->CurrentState(), "Attack");
        // A looping clip keeps counting its plays, so only the fraction tells the place within the
        // current one.
        EXPECT_NEAR(glm::fract(animator->NormalizedTime()), 0.5f, 0.08f) << "the blow lands at half its clip";
    }
    // The blow falls at half the clip and one clip lasts two attack delays, so blows are two
    // delays apart. The gap after the first blow is not measured.
    EXPECT_NEAR(blows[2] - blows[1], 2 * enemy->Data().AttackDelay(), 0.04);

    Leader().SetPosition({});
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition runs again and again on the way home, so the limit of 4 m, with 0.2 m
            // to spare, is checked during the whole retreat and not just at its end.
            EXPECT_LT(glm::distance(enemy->Position(), MEADOW), 4.2f);
            return enemy->CurrentState() == EEnemyState::Patrol;
        },
        20));
}

TEST_F(EnemyTest, InAnOutgrownAreaAHunterOnlyDefendsItself) {
    KeepOnly("Ladybird", STURDY);
    Start();
    ReachLevel(2);

    Leader().SetPosition(MEADOW + Vec3(0, 0, 3));
    EXPECT_FALSE(StepUntilState(EEnemyState::Chase, 0.5f));
    // The hunter has noticed the leader at 3 m and keeps it as its target, but does not chase.
    // Only at 1 m does it attack.
    EXPECT_TRUE(enemy->TargetAnt());
    Leader().SetPosition(MEADOW - Vec3(0, 0, 1));
    EXPECT_TRUE(StepUntilState(EEnemyState::Attack, 1));
}

TEST_F(EnemyTest, AChewedBodyTurnsIntoMeatOnceAndAnotherEnemyComes) {
    KeepOnly("Aphid", STURDY);
    Start();
    std::vector<std::pair<EResource, int>> rewards;
    ListenToEvent(
        &Service<IEvent>(), EEventType::OnGetResource,
        Bind(&Owner(), [&](EResource what, int amount, Ref<Transform>) { rewards.emplace_back(what, amount); }));
    Kill();
    // The second kill must not pay again: the list below holds a single reward of 5 DNA. The
    // experience reward is zero and does not appear.
    Kill();
    EXPECT_THAT(rewards, ElementsAre(Pair(EResource::DNA, 5)));
    EXPECT_FALSE(Tested());

    Chew(ChewingTime() * 0.7f);
    EXPECT_THAT(All<BitingProgressBarUI>(), SizeIs(1));
    StepSeconds(0.3f);
    EXPECT_THAT(All<BitingProgressBarUI>(), IsEmpty());
    // Two spells of 0.7 would make 1.4 of the chewing time, so an unbitten body proves that the
    // 0.3 s pause reset the progress.
    Chew(ChewingTime() * 0.7f);
    EXPECT_FALSE(enemy->IsBitten()) << "a long pause loses the progress";
    StepSeconds(0.15f);
    // After a pause of 0.15 s the last 0.7 still counts, and 0.35 more makes 1.05, just past the
    // full time.
    Chew(ChewingTime() * 0.35f);
    EXPECT_TRUE(enemy->IsBitten()) << "a short one keeps it";

    Chew(2);
    EXPECT_FALSE(enemy);
    // The four items are the MeatCount in STURDY.
    EXPECT_THAT(LootInTheMeadow(), SizeIs(4));
    EXPECT_THAT(events, ElementsAre("died", "bitten", "destroyed"));
    EXPECT_FALSE(Tested());
    EXPECT_TRUE(StepUntil([] { return Tested() != nullptr; }, 3));

    StepSeconds(30);
    EXPECT_THAT(LootInTheMeadow(), IsEmpty());
}

TEST_F(EnemyTest, ABodyThatIsLeftMeltsOnceCannotBeChewedThenAndGivesItsBarBack) {
    KeepOnly("Aphid", STURDY);
    Start();
    const Transform& bars = Service<ProgressBarPool>().GetTransform();
    const auto chewingBars = [&] {
        // Inactive bars are included, so a bar that is merely hidden still counts.
        return bars.GetSceneObject().GetComponentsInChildren<BitingProgressBarUI>(Engine::Search::IncludeInactive);
    };
    const auto body = [] { return Service<ILocationService>().GetNearestEnemyForBitting(MEADOW, 1); };
    Kill();
    // The body is still offered for biting just before 30 s and no longer just after. Both sides
    // of the limit are checked, 0.2 s apart.
    StepSeconds(29.9f);
    EXPECT_EQ(body(), enemy);
    EXPECT_THAT(chewingBars(), SizeIs(1));

    StepSeconds(0.2f);
    EXPECT_FALSE(body());
    // A bite that comes once the melting has begun must not bring the bar back or start progress.
    enemy->TakeBite();
    StepFrames();
    EXPECT_THAT(chewingBars(), IsEmpty());
    Chew(5);
    EXPECT_FALSE(enemy);
    EXPECT_THAT(LootInTheMeadow(), IsEmpty());
    // There is no bitten event, which is also why no meat was dropped.
    EXPECT_THAT(events, ElementsAre("died", "destroyed"));
}

TEST_F(EnemyTest, ABossComesBackStrongerAfterItsCountdownAndStaysSoAfterARelaunch) {
    KeepOnly("BossLadybird", R"("MaxHealth": 100, "AttackDamage": 10, "DnaReward": 7, "MeatCount": 9)",
             R"(, "_isBoss": true)");
    Start();
    const auto bar = [] { return TextsOf(*All<ProgressBarUIResource>().at(0)); };
    // This holds the function, not its result, so each countdowns() below searches afresh.
    const auto countdowns = All<Enemy::EnemyBossReSpawnTimer>;
    EXPECT_THAT(bar(), ElementsAre("Lvl. 1", "7", "9"));

    // The wait grows with each death: 47 s the first time and 92 s, shown as 1:32, the second.
    for (const auto& [text, seconds] : {std::pair("0:47", 47), std::pair("1:32", 92)}) {
        Kill();
        EXPECT_THAT(All<ProgressBarUIResource>(), IsEmpty());
        EXPECT_FALSE(Service<ILocationService>().GetNearestBoss());
        // Chew returns as soon as the body is gone, so the countdown is read at its starting
        // value.
        Chew(30);
        ASSERT_THAT(countdowns(), SizeIs(1));
        EXPECT_THAT(TextsOf(*countdowns()[0]), ElementsAre(text));
        StepSeconds(seconds - 0.5f);
        // Half a second is left and shows as 0:01, so the display rounds up and does not reach
        // zero early.
        EXPECT_THAT(TextsOf(*countdowns()[0]), ElementsAre("0:01"));
        EXPECT_FALSE(Tested());
        StepSeconds(0.6f);
        EXPECT_THAT(countdowns(), IsEmpty());
        // The assignment is intended: the next round and its Kill need the newly arrived boss.
        ASSERT_TRUE(enemy = Tested());
    }

    Relaunch();
    // Two returns make it level 3 with 1.4 times the base values: 100 health becomes 140 and 10
    // damage becomes 14. The rewards of 7 and 9 stay as they were.
    EXPECT_EQ(Tested()->CurrentHealth(), 140);
    EXPECT_FLOAT_EQ(Tested()->AttackDamage(), 14);
    EXPECT_THAT(bar(), ElementsAre("Lvl. 3", "7", "9"));
}

TEST_F(EnemyTest, ABossCountdownRisesClearOfTheLeaderThatStandsInTheLair) {
    KeepOnly("BossLadybird", R"("MaxHealth": 100, "DnaReward": 7, "MeatCount": 9)", R"(, "_isBoss": true)");
    Start();
    Kill();
    Chew(30);
    const auto countdowns = All<Enemy::EnemyBossReSpawnTimer>();
    ASSERT_THAT(countdowns, SizeIs(1));
    const Transform& plate = *countdowns[0]->GetTransform().Find("Plate");
    const auto covered = [&] {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(plate);
        const Vec2 one(camera.WorldToScreenPoint(rect.LocalToWorld() * Engine::Vec4(rect.GetRect().min, 0, 1)));
        const Vec2 other(camera.WorldToScreenPoint(rect.LocalToWorld() * Engine::Vec4(rect.GetRect().Max(), 0, 1)));
        // Three heights on the leader's body are tested against the plate's rectangle on the
        // screen, so a plate that hides only its feet or head is noticed too.
        return std::ranges::any_of(std::array{0.2f, 0.5f, 0.8f}, [&](float height) {
            const Vec2 leader(camera.WorldToScreenPoint(Leader().Position() + Vec3(0, height, 0)));
            // The projection may swap the corners, so the smaller and larger coordinates are
            // sorted out first.
            return glm::all(glm::greaterThanEqual(leader, glm::min(one, other))) &&
                   glm::all(glm::lessThanEqual(leader, glm::max(one, other)));
        });
    };
    // In the lair's middle, and beyond it, where the countdown's plate stands between the camera and the leader.
    const Vec3 lair = countdowns[0]->GetTransform().Parent()->Position();
    for (const Vec3& side : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0.5f, 0, 1.7f), Vec3(0, 0, 2.5f)}) {
        Leader().SetPosition(lair + side);
        // The countdown gets 1.5 s to move clear after each change of place.
        StepSeconds(1.5f);
        EXPECT_FALSE(covered()) << side.x << ", " << side.z;
    }
    // Away from the lair it comes back down to where it shows.
    Leader().SetPosition(lair + Vec3(0, 0, -12));
    StepSeconds(2);
    EXPECT_NEAR(countdowns[0]->GetTransform().LocalPosition().y, 1.7f, 0.01f);
}

TEST_F(EnemyTest, TheBossBarStaysOnScreenAndClearOfTheHudWhileTheCameraIsCloseOnTheFight) {
    KeepOnly("BossLadybird", R"("MaxHealth": 100000, "moveRadius": 0, "DnaReward": 150, "MeatCount": 120)",
             R"(, "_isBoss": true)");
    Start();
    // Screen y grows upwards, so the HUD band is cut from the top and the bar must stay below this
    // height.
    const float hudBottom = static_cast<float>(Engine::Screen::Height()) * (1 - Bars::HUD_BAND);
    const auto corners = [] {
        std::vector<std::pair<std::string, Vec3>> found;
        const Engine::Camera& camera = *Engine::Camera::Main();
        for (const auto& part :
             All<ProgressBarUIResource>().at(0)->GetSceneObject().GetComponentsInChildren<Transform>()) {
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(part.Get());
            // Parts without a rectangle have no corners to test.
            if (rect == nullptr) continue;
            for (const Vec2& corner : {rect->GetRect().min, rect->GetRect().Max()}) {
                // The path goes along with the corner so that a failure names the part that sticks
                // out.
                found.emplace_back(part->GetSceneObject().Path(),
                                   camera.WorldToScreenPoint(rect->LocalToWorld() * Engine::Vec4(corner, 0, 1)));
            }
        }
        return found;
    };
    // Beside the boss, and in front of it, where it is near the top of the view.
    for (const Vec3& side : {Vec3(1.4f, 0, 0), Vec3(0, 0, -1.5f)}) {
        Leader().SetPosition(enemy->Position() + side);
        StepSeconds(3);
        // If the swarm had not reached the boss, the close camera of a fight would not have been
        // tested.
        ASSERT_LT(enemy->CurrentHealth(), 100000) << "the swarm must be fighting it";
        for (const auto& [path, onScreen] : corners()) {
            EXPECT_GE(onScreen.x, 0) << path;
            EXPECT_LE(onScreen.x, Engine::Screen::Width()) << path;
            EXPECT_LE(onScreen.y, hudBottom + 0.5f) << path;
        }
    }
    // A boss beyond the top of the view keeps its bar there too.
    Leader().SetPosition(enemy->Position() - Vec3(0, 0, 12));
    StepSeconds(2);
    ASSERT_GT(Engine::Camera::Main()->WorldToScreenPoint(enemy->Position()).y, hudBottom);
    // The bar must not be pressed back into the view when its boss is outside; each corner stays
    // above the HUD line with it.
    for (const auto& [path, onScreen] : corners()) EXPECT_GT(onScreen.y, hudBottom) << path;
}

TEST_F(EnemyTest, TheLabelsOverAFightKeepTheirSizeOnScreenWhenTheCameraClosesIn) {
    KeepOnly("BossLadybird",
             R"("MaxHealth": 100000, "AttackDamage": 1, "moveRadius": 0, "DnaReward": 150, "MeatCount": 120)",
             R"(, "_isBoss": true)");
    Start();
    Leader().SetPosition(enemy->Position() + Vec3(1.4f, 0, 0));
    const Transform& boss = All<ProgressBarUIResource>().at(0)->GetTransform();
    // The label's width and height in pixels.
    const auto measure = [](const Transform& part) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(part);
        const Vec2 one(camera.WorldToScreenPoint(rect.LocalToWorld() * Engine::Vec4(rect.GetRect().min, 0, 1)));
        const Vec2 other(camera.WorldToScreenPoint(rect.LocalToWorld() * Engine::Vec4(rect.GetRect().Max(), 0, 1)));
        // The absolute value makes the size independent of which corner projects further left or
        // lower.
        return glm::abs(other - one);
    };
    // Pixels for each metre at the boss.
    const auto closeness = [&] {
        const Engine::Camera& camera = *Engine::Camera::Main();
        return glm::distance(Vec2(camera.WorldToScreenPoint(enemy->Position())),
                             Vec2(camera.WorldToScreenPoint(enemy->Position() + Vec3(1, 0, 0))));
    };
    const auto labels = [&] {
        std::vector<std::pair<std::string, const Transform*>> found{{"boss bar", &boss},
                                                                    {"its level", boss.Find("Level").Get()},
                                                                    {"a reward", &boss.Find("Rewards")->GetChild(0)}};
        for (const auto& bar : All<ProgressBarUI>()) {
            // The boss's own bar is already in the list and must not be counted again as an
            // ordinary one. Several health bars share one name, so the map keeps the last one
            // measured.
            if (&bar->GetTransform() != &boss) found.emplace_back("a health bar", &bar->GetTransform());
        }
        // Damage numbers may be absent at a given moment. The size checks below ensure that one
        // was there for both measurements.
        if (const auto numbers = All<HealthTextEffect>(); !numbers.empty()) {
            found.emplace_back("a damage number", &numbers[0]->GetTransform());
        }
        return found;
    };

    StepSeconds(3);
    ASSERT_LT(enemy->CurrentHealth(), 100000) << "the swarm must be fighting it";
    std::map<std::string, Vec2> far;
    for (const auto& [what, part] : labels()) far[what] = measure(*part);
    // Five names, one for each kind of label; a missing kind would otherwise go unnoticed.
    ASSERT_THAT(far, SizeIs(5));
    const float farCloseness = closeness();

    BroadcastEvent(&Service<IEvent>(), EEventType::ZoomInDeadBody, true);
    StepSeconds(1);
    // Ensures that the camera really came closer: a metre at the boss must cover more than 1.6
    // times as many pixels, while the labels may change by only 2% of their diagonal.
    ASSERT_GT(closeness(), 1.6f * farCloseness);
    std::set<std::string> seen;
    for (const auto& [what, part] : labels()) {
        EXPECT_THAT(measure(*part), IsNear(far.at(what), 0.02f * glm::length(far.at(what)))) << what;
        seen.insert(what);
    }
    EXPECT_THAT(seen, SizeIs(5));
}

TEST_F(EnemyTest, TheNumbersOfAFightNeverCoverTheLettersOfTheBossBar) {
    KeepOnly("BossLadybird",
             R"("MaxHealth": 100000, "AttackDamage": 1, "moveRadius": 0, "DnaReward": 150, "MeatCount": 120)",
             R"(, "_isBoss": true)");
    Start();
    const Transform& boss = All<ProgressBarUIResource>().at(0)->GetTransform();
    // Where the letters of a label are on the screen, as the lowest and the highest point.
    const auto letters = [](const Engine::Label& label) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(label.GetTransform());
        const Vec2 middle = rect.GetRect().Center();
        // Uses the size of the text around the rectangle's centre, because the rectangle itself
        // may be larger than the letters in it.
        const Vec2 half = label.PreferredSize() * 0.5f;
        const Vec2 one(camera.WorldToScreenPoint(rect.LocalToWorld() * Engine::Vec4(middle - half, 0, 1)));
        const Vec2 other(camera.WorldToScreenPoint(rect.LocalToWorld() * Engine::Vec4(middle + half, 0, 1)));
        return std::pair(glm::min(one, other), glm::max(one, other));
    };
    int numbers = 0;
    int covered = 0;
    const auto watch = [&](float seconds) {
        for (float time = 0; time < seconds; time += 1.0f / 60) {
            StepFrames();
            for (const auto& number : All<HealthTextEffect>()) {
                ++numbers;
                const auto [low, high] = letters(*number->GetComponentInChildren<Engine::Label>());
                for (const auto& text : boss.GetSceneObject().GetComponentsInChildren<Engine::Label>()) {
                    const auto [otherLow, otherHigh] = letters(*text);
                    // Two boxes overlap if, on both axes, each one's low point lies below the
                    // other's high point. Boxes that only touch do not count.
                    if (glm::all(glm::lessThan(low, otherHigh)) && glm::all(glm::lessThan(otherLow, high))) ++covered;
                }
            }
        }
    };
    // From the front, where the numbers of the boss rise towards its bar, and from behind it, where those of the
    // swarm start higher on the screen than the bar; at the usual height, while the camera comes close, and close.
    for (const Vec3& side : {Vec3(0, 0, -1.5f), Vec3(0, 0, 1.5f)}) {
        Leader().SetPosition(enemy->Position() + side);
        StepSeconds(1);
        watch(3);
        BroadcastEvent(&Service<IEvent>(), EEventType::ZoomInDeadBody, true);
        watch(2);
        // Takes the zoom back, so that the next side also starts at the usual height.
        BroadcastEvent(&Service<IEvent>(), EEventType::ZoomInDeadBody, false);
    }
    // Counts sightings, not separate numbers: one that lasts thirty frames adds thirty. The two
    // sides together are watched for about 600 frames, so more than 1000 sightings means the
    // absence of overlaps was tested on a well-filled fight.
    EXPECT_GT(numbers, 1000);
    EXPECT_EQ(covered, 0);
}

TEST_F(EnemyTest, ThePopulationFollowsThePlayerLevel) {
    // Two entries share level 1 and the first one decides: 0.5 of 5 is 2.5, cut down to 2, where
    // the second would give 5. At level 2, 0.2 of 5 leaves 1.
    KeepOnly("Aphid", STURDY, R"(, "enemyCountPerLevel": [
        {"level": 1, "countDistribution": 0.5}, {"level": 1, "countDistribution": 1}, {"level": 2, "countDistribution": 0.2}
    ])",
             5);
    Start();
    EXPECT_THAT(All<EnemyController>(), SizeIs(2));

    ReachLevel(2);
    Kill();
    // Leaves ample time for a replacement, so a count of one means that the population shrank and
    // is not just waiting to be refilled.
    StepSeconds(40);
    EXPECT_THAT(All<EnemyController>(), SizeIs(1));
}

TEST_F(EnemyTest, EveryKindLivesInItsAreaAndTheGardenRunsWithoutComplaint) {
    Launch();
    // Discards what the launch itself reported, so that only the following minute is judged.
    TakeWarnings();
    StepSeconds(60);
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    std::set<std::string> kinds;
    // A multiset keeps repeats, so two bosses in one area would fail the comparison below.
    std::multiset<EArea> lairs;
    for (const Ref<EnemyController>& creature : All<EnemyController>()) {
        SCOPED_TRACE(creature->GetSceneObject().Path());
        kinds.insert(creature->Data().ID());
        if (creature->IsBoss()) lairs.insert(creature->Area());
        // The creature's own area mask is used: it has to stand on ground it is allowed to walk
        // on, not just on any part of the mesh.
        EXPECT_TRUE(Engine::NavMesh::SamplePosition(creature->Position(), 0.2f, creature->Navigator().AreaMask()));
        EXPECT_FALSE(creature->TargetAnt()) << "a new player is left in peace";
        // Passive creatures are left out of the check of attack animations.
        if (creature->Type() == Common::Enums::EEnemyType::Passive) continue;

        const Ref<Engine::AnimatorGraph> graph = creature->GetComponentInChildren<Engine::Animator>()->Graph();
        const float clip =
            creature->GetComponentInChildren<Engine::MeshRenderer>()->GetModel()->FindClip("Attack")->length;
        // Clip length divided by playing speed is the real duration of one attack. It must equal
        // two attack delays, the rhythm that the hunter's blows are measured against.
        EXPECT_NEAR(clip / graph->States()[graph->IndexOfState("Attack")].speed, 2 * creature->Data().AttackDelay(),
                    0.01f)
            << "its graph must play one attack for each blow";
    }
    EXPECT_THAT(kinds, SizeIs(19));
    using enum EArea;
    EXPECT_THAT(lairs, ElementsAre(Area0, Area1, Area2, Area3, Area4, Area5));
}

/// Lends the same source for every sound, as a pool does once a clip has ended.
class OneSource final : public Services::Abstraction::Audio::IAudioEffect {
public:
    Ref<Engine::AudioSource> PlaySound(std::initializer_list<ESwarmAudio>) override {
        source->SetClip(Engine::Resources::Load<Engine::AudioClip>("sounds/swarm_ant_chewing"));
        source->Play();
        // The count tells a real start from a Start that ChewingSound ignored.
        ++plays;
        return source;
    }
    Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::EUIAudio>) override { return nullptr; }
    Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::EMergeAudio>) override { return nullptr; }
    void PlayWalkSound() override {}

    Ref<Engine::AudioSource> source = SceneObject::Create("Sound").AddComponent<Engine::AudioSource>();
    int plays = 0;
};

TEST_F(EnemyTest, TheChewingSoundIsStoppedOnlyWhileItsSourceIsStillItsOwn) {
    OneSource audio;
    Enemy::ChewingSound sound;
    sound.Start(&audio);
    StepFrames(5);
    sound.Stop();
    EXPECT_FALSE(audio.source->IsPlaying());

    // A chewing that outlasts the clip plays it again; one that is still sounding is not restarted.
    sound.Start(&audio);
    StepSeconds(0.5f);
    // The clip is still sounding after half a second, so this call is ignored and the count stays
    // at 2.
    sound.Start(&audio);
    EXPECT_EQ(audio.plays, 2);
    // A full clip length on top of the 0.5 s already played makes sure that the sound has ended,
    // so the next Start plays it again.
    StepSeconds(audio.source->Clip()->Length());
    sound.Start(&audio);
    EXPECT_EQ(audio.plays, 3);
    sound.Stop();

    sound.Start(&audio);
    StepSeconds(audio.source->Clip()->Length() + 0.1f);
    // Another user now takes the source, with the very same clip. Stop therefore can't go by the
    // source or the clip alone to know whether the sound is still its own.
    audio.PlaySound({ESwarmAudio::AntChewing});
    sound.Stop();
    EXPECT_TRUE(audio.source->IsPlaying());
}

TEST_F(EnemyTest, ADeathReportsTheKillAndEachRewardAboveZeroAndAChewedBodyItsEnd) {
    const auto design = [](std::string_view name) {
        return testing::HasSubstr(fmt::format(R"("kind":"design","name":"{}","value":1.0)", name));
    };
    const auto earning = [](std::string_view currency, int amount) {
        return testing::HasSubstr(
            fmt::format(R"("flow":"Source","currency":"{}","amount":{}.0,"itemType":"Combat","itemId":"EnemyDied")",
                        currency, amount));
    };
    using Lines = testing::Matcher<std::vector<std::string>>;
    const struct {
        int xp;
        int dna;
        Lines reported;
    } cases[] = {
        {4, 5, ElementsAre(earning("Xp", 4), earning("Dna", 5), design("Enemy:Killed:tested"), design("Enemy:Chewed"))},
        {0, 2, ElementsAre(earning("Dna", 2), design("Enemy:Killed:tested"), design("Enemy:Chewed"))},
        {3, 0, ElementsAre(earning("Xp", 3), design("Enemy:Killed:tested"), design("Enemy:Chewed"))},
    };
    for (const auto& [xp, dna, reported] : cases) {
        SCOPED_TRACE(testing::Message() << xp << " experience and " << dna << " DNA");
        // The numbers are written before the game starts or restarts, so each round plays with its
        // own rewards.
        KeepOnly("Aphid",
                 fmt::format(R"("MaxHealth": 1000, "moveRadius": 0, "XpReward": {}, "DnaReward": {})", xp, dna));
        // Only the first round has no enemy yet and goes through Start; later ones relaunch and
        // look the creature up again.
        if (enemy) {
            Relaunch();
            enemy = Tested();
        } else {
            Start();
        }
        // Lines of earlier rounds remain in the record, so their number is noted here and they are
        // cut off before the comparison.
        const std::size_t before = AnalyticsLines("Enemy").size();
        Kill();
        Chew(ChewingTime() + 2);
        ASSERT_FALSE(enemy);
        std::vector<std::string> lines = AnalyticsLines("Enemy");
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_THAT(lines, reported);
        // Waits for the replacement and stores it, so that the next round finds enemy set and
        // takes the relaunch branch.
        ASSERT_TRUE(StepUntil([&] { return (enemy = Tested()) != nullptr; }, 5));
    }
}

}  // namespace
