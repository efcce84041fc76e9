/*
 * Checks how NpcNavigator, NavMeshAgent and NpcAnimator work together on a walker spawned into the
 * running level. A goal goes in through NavigateTo, the navigator hands it to the agent as its
 * destination, and the speed of the moving walker comes out as the MoveSpeed and MoveMultiplier
 * parameters of the model's animator. The first three tests step the game until the walker arrives
 * or is halted; the last calls the animation wrapper directly and reads parameters and triggers
 * back.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "frame/common/VectorExtensions.h"
#include "game/WorldTest.h"
#include "gameplay/enemies/NpcAnimator.h"
#include "gameplay/enemies/NpcNavigator.h"

namespace {

using Common::Extensions::VectorExtensions::DistanceXZ;
using Managements::Gameplay::NpcAnimator;
using Managements::Gameplay::NpcNavigator;

/// A walker of the enemies' kind, alone in the meadow of the real level.
class NavigatorTest : public WorldTest {
protected:
    void SetUp() override {
        KeepOnly("Aphid", R"("moveRadius": 0)", "", 0);
        Launch();
    }

    /// `animator` is the fields of its animation wrapper.
    SceneObject& Walker(std::string_view animator = R"("animator": "Model")") {
        // Doubled braces are fmt's escape for literal ones; `animator` goes in as an argument, so
        // its own text needs no escaping. With an empty string NpcAnimator gets no fields at all,
        // although the child Model still carries an Animator. An acceleration of 50 reaches 2.3
        // m/s in about 0.05 s, so full speed can be read soon after a start.
        return Spawn(fmt::format(R"({{
            "position": [{}, 0, {}],
            "components": {{
                "NpcNavigator": {{"agent": ".", "npcAnimator": "."}}, "NpcAnimator": {{{}}},
                "NavMeshAgent": {{"radius": 0.4, "acceleration": 50}}
            }},
            "children": [{{"name": "Model", "components": {{"Animator": {{"graph": "animators/Hunter"}}}}}}]
        }})",
                                 MEADOW.x, MEADOW.z, animator));
    }
    // Works for objects that Walker built: the child named Model and its Animator are dereferenced
    // directly.
    static const Engine::Animator& AnimatorOf(const SceneObject& walker) {
        return *walker.GetTransform().Find("Model")->GetSceneObject().GetComponent<Engine::Animator>();
    }
};

TEST_F(NavigatorTest, ItTravelsAtTheScaledSpeedStopsWithinItsRadiusAndTellsTheAnimatorHowFast) {
    SceneObject& walker = Walker(R"("animator": "Model", "baseSpeed": 1.5)");
    NpcNavigator& navigator = *walker.GetComponent<NpcNavigator>();
    const Engine::Animator& animator = AnimatorOf(walker);
    StepFrames();
    // The speed that counts is the scaled one, 2.3 for a requested 2, and the travel below is
    // measured against it.
    navigator.SetSpeed(2);
    EXPECT_FLOAT_EQ(navigator.MaxSpeed(), 2.3f);

    navigator.NavigateTo(Vec3());
    EXPECT_FALSE(navigator.IsNavigating()) << "the origin is where a new navigator already means to be";

    const Vec3 goal = MEADOW + Vec3(3, 0, 0);
    navigator.NavigateTo(goal);
    EXPECT_TRUE(navigator.IsNavigating());
    // Half a second covers roughly 1.15 of the 3 metres, so the walker is at full speed when the
    // parameters are read. MoveMultiplier is the real speed over baseSpeed, about 2.3 / 1.5 =
    // 1.53, while MoveSpeed is simply 1.
    StepSeconds(0.5f);
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 1);
    EXPECT_NEAR(animator.GetFloat("MoveMultiplier"), glm::length(navigator.Velocity()) / 1.5f, 1e-4f);
    EXPECT_NEAR(glm::length(navigator.Velocity()), 2.3f, 0.05f);
    // Three metres at 2.3 m/s take about 1.3 s, so a limit of 3 leaves slack.
    ASSERT_TRUE(StepUntil([&] { return !navigator.IsNavigating(); }, 3));
    EXPECT_LT(DistanceXZ(walker.GetTransform().Position(), goal), navigator.AgentRadius());
    StepSeconds(0.5f);
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0);

    // Height does not count toward the final destination.
    walker.GetTransform().SetPosition(walker.GetTransform().Position() + Vec3(0, 5, 0));
    EXPECT_TRUE(navigator.IsReachedToFinalDestination());
    walker.GetTransform().SetPosition(walker.GetTransform().Position() - Vec3(0, 5, 0));

    // After a reset, the same destination leaves it stopped, and a new one starts it again.
    navigator.NavigateTo(MEADOW);
    // In 0.3 s the walker covers about 0.7 m of a way of nearly 3 m, so the reset catches it in
    // the middle of a journey.
    StepSeconds(0.3f);
    navigator.ResetNavigator();
    const Vec3 stoppedAt = walker.GetTransform().Position();
    navigator.NavigateTo(MEADOW);
    StepSeconds(0.5f);
    EXPECT_FALSE(navigator.IsNavigating());
    EXPECT_THAT(walker.GetTransform().Position(), IsNear(stoppedAt, 0.05f));
    navigator.NavigateTo(goal);
    EXPECT_TRUE(navigator.IsNavigating());
    ASSERT_TRUE(StepUntil([&] { return !navigator.IsNavigating(); }, 3));
    EXPECT_LT(DistanceXZ(walker.GetTransform().Position(), goal), navigator.AgentRadius());
}

TEST_F(NavigatorTest, AStoppedNavigatorDisablesItsAgentAndResumingEnablesIt) {
    SceneObject& walker = Walker();
    NpcNavigator& navigator = *walker.GetComponent<NpcNavigator>();
    const Engine::NavMeshAgent& agent = *walker.GetComponent<Engine::NavMeshAgent>();
    StepFrames();
    navigator.NavigateTo(MEADOW + Vec3(3, 0, 0));
    StepSeconds(0.3f);
    navigator.SetIsStopped(true);
    // The agent is off as soon as SetIsStopped returns; no frame is stepped before this check.
    EXPECT_FALSE(agent.Enabled());
    const Vec3 stoppedAt = walker.GetTransform().Position();
    StepSeconds(0.5f);
    EXPECT_THAT(walker.GetTransform().Position(), IsNear(stoppedAt, 0.01f));
    navigator.SetIsStopped(false);
    EXPECT_TRUE(agent.Enabled());
    navigator.NavigateTo(MEADOW + Vec3(0, 0, 2));
    EXPECT_TRUE(StepUntil([&] { return !navigator.IsNavigating(); }, 3));
}

// The tolerance shrinks with the distance left, and 5% of it fits the figures used here. At 4 m
// that is 0.2 m, so a shift of 0.15 is ignored and one of 0.25 is taken; at 0.8 m it is 0.04 m, so
// 0.05 is already enough.
TEST_F(NavigatorTest, AWayIsKeptWhileItsGoalShiftsByAFewHundredthsOfTheDistanceLeftAndFollowsItCloseUp) {
    SceneObject& walker = Walker();
    NpcNavigator& navigator = *walker.GetComponent<NpcNavigator>();
    Engine::NavMeshAgent& agent = *walker.GetComponent<Engine::NavMeshAgent>();
    StepFrames();
    const Vec3 far = MEADOW + Vec3(4, 0, 0);
    navigator.NavigateTo(far);
    ASSERT_THAT(agent.Destination(), IsNear(far, 0.01f));

    // Four metres away, a goal that creeps by 5 cm a time keeps the way until it is 20 cm off it, and then leads.
    for (const float shift : {0.05f, 0.1f, 0.15f}) {
        navigator.NavigateTo(far + Vec3(0, 0, shift));
        EXPECT_THAT(agent.Destination(), IsNear(far, 0.01f)) << shift;
    }
    // The shift is measured from the destination being kept, not from the last goal asked for:
    // this goal is 0.1 beyond the previous request but 0.25 away from `far`.
    navigator.NavigateTo(far + Vec3(0, 0, 0.25f));
    EXPECT_THAT(agent.Destination(), IsNear(far + Vec3(0, 0, 0.25f), 0.01f));

    // Close up, every shift counts.
    const Vec3 near = far + Vec3(0, 0, 0.25f);
    ASSERT_TRUE(StepUntil([&] { return DistanceXZ(walker.GetTransform().Position(), near) < 0.8f; }, 3));
    navigator.NavigateTo(near + Vec3(0, 0, 0.05f));
    EXPECT_THAT(agent.Destination(), IsNear(near + Vec3(0, 0, 0.05f), 0.01f));

    // A navigator that was reset takes a goal however close to the last one.
    navigator.ResetNavigator();
    // One centimetre from the last goal, with nearly 0.8 m left, would be too small a shift to
    // follow without the reset.
    navigator.NavigateTo(near + Vec3(0, 0, 0.06f));
    EXPECT_TRUE(navigator.IsNavigating());
    EXPECT_THAT(agent.Destination(), IsNear(near + Vec3(0, 0, 0.06f), 0.01f));
    ASSERT_TRUE(StepUntil([&] { return !navigator.IsNavigating(); }, 3));
    EXPECT_LT(DistanceXZ(walker.GetTransform().Position(), near + Vec3(0, 0, 0.06f)), navigator.AgentRadius());
}

TEST_F(NavigatorTest, TheAnimationWrapperSetsTheParametersOfEachCommandAndWithoutAnAnimatorDoesNothing) {
    // A baseSpeed of 0 cannot be divided by, so the multiplier is then 1; with 1.5 it is the
    // second argument of Move over baseSpeed, 3 / 1.5 = 2.
    const struct {
        const char* fields;
        float multiplier;
    } speeds[] = {{R"("animator": "Model", "baseSpeed": 0)", 1}, {R"("animator": "Model", "baseSpeed": 1.5)", 2}};
    for (const auto& [fields, multiplier] : speeds) {
        SCOPED_TRACE(fields);
        SceneObject& walker = Walker(fields);
        NpcAnimator& wrapper = *walker.GetComponent<NpcAnimator>();
        const Engine::Animator& animator = AnimatorOf(walker);
        wrapper.Move(1.7f, 3);
        EXPECT_EQ(animator.GetFloat("MoveSpeed"), 1);
        EXPECT_FLOAT_EQ(animator.GetFloat("MoveMultiplier"), multiplier);
        wrapper.Move(-1, 3);
        EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0);
    }

    SceneObject& walker = Walker();
    NpcAnimator& wrapper = *walker.GetComponent<NpcAnimator>();
    const Engine::Animator& animator = AnimatorOf(walker);
    // Collects the names in the order of the array, not in the order they were set, so the lists
    // below tell which triggers are set but not which came first.
    const auto triggers = [&animator] {
        std::vector<std::string> set;
        for (const char* trigger : {"Attack", "Die", "Reset"}) {
            if (animator.IsTriggerSet(trigger)) set.emplace_back(trigger);
        }
        return set;
    };
    wrapper.Move(0.6f, 1);
    wrapper.Idle();
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0);
    wrapper.Attack();
    EXPECT_THAT(triggers(), testing::ElementsAre("Attack"));
    // Withdraws the Attack that is still waiting and sets Reset in its place.
    wrapper.ResetAttack();
    EXPECT_THAT(triggers(), testing::ElementsAre("Reset"));
    // No frame is stepped between the commands, so triggers pile up: Reset is left from
    // ResetAttack, and Attack and Die join it.
    wrapper.Attack();
    wrapper.Die();
    wrapper.Move(1, 1);
    EXPECT_THAT(triggers(), testing::ElementsAre("Attack", "Die", "Reset"));
    // Clears Attack and Die but leaves Reset set, and takes MoveSpeed back to 0 after the Move(1,
    // 1) above.
    wrapper.ResetAnimator();
    EXPECT_THAT(triggers(), testing::ElementsAre("Reset"));
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0);
    wrapper.SetEnable(false);
    EXPECT_FALSE(animator.Enabled());
    wrapper.SetEnable(true);
    EXPECT_TRUE(animator.Enabled());

    // There is nothing to read back here; the test passes if each command returns normally without
    // an animator.
    NpcAnimator& bare = *Walker("").GetComponent<NpcAnimator>();
    bare.Move(1, 1);
    bare.Idle();
    bare.Attack();
    bare.ResetAttack();
    bare.Die();
    bare.ResetAnimator();
    bare.SetEnable(false);
}

}  // namespace
