/*
 * Steps a launched game world through blows, healing and regeneration, and checks health, bars,
 * texts and tint after set amounts of time. Creature spawns a bare NpcHealth with its own flash
 * controller; the bars and texts its blows bring up are then looked up across the world through
 * All, where an empty list means that none is left on show. The last two tests drive the body part
 * bar by calls and the cargo meter by events.
 */
#include "engine/canvas/Image.h"
#include "game/WorldTest.h"
#include "gameplay/health/BodyPartProgressBarUI.h"
#include "gameplay/health/HealthTextEffect.h"
#include "gameplay/health/LeaderCargo.h"
#include "gameplay/health/ProgressBarPool.h"

namespace {

using namespace Managements::Gameplay;
using testing::ElementsAre;
using testing::IsEmpty;

class HealthTest : public WorldTest {
protected:
    void SetUp() override {
        KeepOnly("Aphid", R"("MaxHealth": 1)", "", 0);
        Launch();
    }

    NpcHealth& Creature(int maxHealth) {
        NpcHealth& health = *Spawn(R"({
            "position": [5, 0, 5],
            "components": {
                "NpcHealth": {"_hitFlashController": "."}, "HitFlashController": {"renderers": ["."]}, "MeshRenderer": {}
            }
        })")
                                 .GetComponent<NpcHealth>();
        // Initialize has to come before Setup: without it Setup reports an error and the creature
        // counts as dead, as the misuse test below shows.
        health.Initialize(Provider());
        health.Setup(maxHealth, false);
        return health;
    }

    static float FillOf(const Component& bar) {
        return bar.GetTransform().Find("Fill")->GetComponent<Engine::Image>()->FillAmount();
    }
};

TEST_F(HealthTest, ABlowShowsABarANumberAndAFlashAndHealingHidesTheBar) {
    NpcHealth& health = Creature(100);
    const auto tint = [&] {
        return health.GetComponent<Engine::Renderer>()->GetPropertyBlock().GetFloat(Engine::PropertyId("_HitBlend"));
    };
    EXPECT_THAT(All<ProgressBarUI>(), IsEmpty());

    health.TakeDamage(25, false);
    EXPECT_EQ(tint(), 0);
    EXPECT_THAT(TextsOf(*All<HealthTextEffect>().at(0)), ElementsAre("25"));
    health.TakeDamage(5, true);
    // The two waits make 0.3 seconds after the first flashing blow but 0.15 after the second, so a
    // tint still at 1 shows that the flash runs on from the latest blow.
    StepSeconds(0.15f);
    health.TakeDamage(10, true);
    StepSeconds(0.15f);
    EXPECT_EQ(tint(), 1) << "the second blow prolongs the flash";
    StepSeconds(1);
    EXPECT_EQ(tint(), 0);
    EXPECT_THAT(All<HealthTextEffect>(), IsEmpty());

    const Ref<ProgressBarUI> bar = All<ProgressBarUI>().at(0);
    EXPECT_FLOAT_EQ(FillOf(*bar), 0.6f);
    EXPECT_THAT(bar->GetTransform().Position(), IsNear(Vec3(5, 1, 5)));

    health.Heal();
    StepSeconds(0.6f);
    EXPECT_THAT(All<ProgressBarUI>(), IsEmpty());

    health.TakeDamage(1000, false);
    Creature(10).TakeDamage(1, false);
    EXPECT_THAT(All<ProgressBarUI>(), ElementsAre(bar)) << "the bar of the dead serves the next creature";
}

TEST_F(HealthTest, TheDeadStayDeadUntilTheyAreSetUpAgain) {
    NpcHealth& health = Creature(10);
    health.SetRegenValue(0.5f);
    health.TakeDamage(99, false);
    health.Heal();
    health.UpgradeMaxHealth(20);
    // Longer than the 11 seconds or so after which a living creature regenerates, so the dead one
    // has had its chance.
    StepSeconds(12);
    EXPECT_EQ(health.CurrentHealth(), 0);

    health.Setup(20, false);
    // Lowering the maximum to 15 cuts the full 20 down with it.
    health.UpgradeMaxHealth(15);
    EXPECT_EQ(health.CurrentHealth(), 15);
}

TEST_F(HealthTest, RegenerationWaitsForPeaceAndRoundsHalvesToEven) {
    // 100 * 0.025 is 2.5 and rounds down to 2, while 140 * 0.025 is 3.5 and rounds up to 4.
    for (const auto& [maxHealth, step] : {std::pair(100, 2), std::pair(140, 4)}) {
        NpcHealth& health = Creature(maxHealth);
        health.SetRegenValue(0.025f);
        health.TakeDamage(5, false);
        // No step may come within 10.9 seconds of the blow, and just one by 11.1. The blow's own
        // text has gone by then, so the first text found is that of the healing.
        StepSeconds(10.9f);
        EXPECT_EQ(health.CurrentHealth(), maxHealth - 5);
        StepSeconds(0.2f);
        EXPECT_EQ(health.CurrentHealth(), maxHealth - 5 + step);
        EXPECT_THAT(TextsOf(*All<HealthTextEffect>().at(0)), ElementsAre(fmt::format("+{}", step)));
        // From 97 the health goes to 99 and then to 100 instead of 101: the last step is cut at
        // the maximum.
        StepSeconds(3);
        EXPECT_EQ(health.CurrentHealth(), maxHealth);
        EXPECT_THAT(All<ProgressBarUI>(), IsEmpty());
    }
}

TEST_F(HealthTest, MisuseIsReportedAndChangesNothing) {
    NpcHealth& health =
        *Spawn(R"({"components": {"NpcHealth": {}, "HitFlashController": {}}})").GetComponent<NpcHealth>();
    health.Setup(10, false);
    health.GetComponent<HitFlashController>()->Flash();
    health.SetId("stray");
    // This creature holds no bar, so the pool has nothing to take back and names the creature by
    // its id.
    Service<ProgressBarPool>().ReleaseBar(health);

    EXPECT_TRUE(health.IsDead());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("NpcHealth is not initialized.", "Renderers not cached. Please cache renderers first.",
                            "Bar for stray not found in pool."));
}

TEST_F(HealthTest, TheBodyPartBarCounts) {
    BodyPartProgressBarUI& bar = Service<ProgressBarPool>().GetBodyPartProgressBar();
    bar.Show(Leader(), Math::UP);
    bar.SetFill(3, 4);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(FillOf(bar), 0.75f);
    EXPECT_THAT(TextsOf(bar), ElementsAre("X3"));

    Service<ProgressBarPool>().ReleaseBodyPartProgressBar(bar);
    EXPECT_THAT(All<BodyPartProgressBarUI>(), IsEmpty());
}

TEST_F(HealthTest, TheCargoMeterGlidesButIsFullAndEmptyAtOnce) {
    LeaderCargo& meter = *Spawn(R"({
        "rect": {},
        "components": {"LeaderCargo": {"_fillImage": "Fill", "_visualImage": "Fill", "_countLabel": "Count", "_fullLabel": "Full"}},
        "children": [
            {"name": "Fill", "rect": {}, "components": {"Image": {"fillAmount": 0}}},
            {"name": "Count", "rect": {}, "components": {"Label": {}}},
            {"name": "Full", "rect": {}, "components": {"Label": {"text": "FULL"}}}
        ]
    })")
                              .GetComponent<LeaderCargo>();
    meter.Initialize(Provider());
    const auto carry = [](int count) { BroadcastEvent(&Service<IEvent>(), EEventType::OnCargoChanged, count, 6); };

    carry(3);
    StepSeconds(0.1f);
    EXPECT_THAT(FillOf(meter), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    // No time is stepped before the check: a full load skips the glide.
    carry(6);
    EXPECT_EQ(FillOf(meter), 1);
    EXPECT_THAT(TextsOf(meter), ElementsAre("6 / 6", "FULL"));
    carry(5);
    // The 5 sets a fill of 5/6 as the goal, which the 0 must replace, or the fill would have risen
    // again by the end of the wait.
    carry(0);
    StepSeconds(0.4f);
    EXPECT_EQ(FillOf(meter), 0);
    EXPECT_THAT(TextsOf(meter), ElementsAre("0 / 6"));
}

}  // namespace
