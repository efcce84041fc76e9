/*
 * Runs an animator's state graph on a model of one node and reads the outcome as that node's x.
 * The fixture builds five clips whose x ranges don't overlap, so a value tells which clip plays,
 * and values between the ranges come from a blend or a fade. Tests set parameters, step frames so
 * that transitions can fire, and then ask for the state or the pose. Later tests swap the graph
 * and look at the errors from loading it or binding it to the model.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A model of one node. Its clips last a second, and each moves the node along x between two values.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        std::vector<SkeletalClip> clips;
        for (const auto& [name, from, to] : {std::tuple("Idle", 0.0f, 0.0f),
                                             {"Walk", 10, 10},
                                             {"Jab", 20, 21},
                                             {"Swing", 30, 31},
                                             {"Death", 40, 41}}) {
            // For the last three clips the fraction of x is the time in the clip: 30.5 is "Swing"
            // at 0.5 seconds.
            clips.push_back({name, 1, {{0, SkeletalClip::Channel::Position, {0, 1}, {Vec4(from), Vec4(to)}}}});
        }
        model = Resources::Create<Model>(std::vector<Model::Part>(), Skeleton{{{"body"}}, {NodePose()}}, clips);
        // The graph starts in its first state. "Death" lists no clips and plays the one of its own
        // name. The transitions on "Reset" and "Die" have no "from", so they aren't tied to one
        // state.
        animator = Spawn(R"({"components": {"MeshRenderer": {}, "Animator": {"graph": {
            "floats": {"Move": 0, "Kind": 0, "Pace": 1}, "bools": {"Attack": false}, "triggers": ["Die", "Reset"],
            "states": [
                {"name": "Move", "clips": ["Idle", "Walk"], "blendBy": "Move"},
                {"name": "Attack", "clips": ["Jab", "Swing"], "chooseBy": "Kind", "speedBy": "Pace"},
                {"name": "Death", "loop": false}],
            "transitions": [
                {"to": "Move", "when": ["Reset"], "fade": 0},
                {"to": "Death", "when": ["Die"], "fade": 0.5},
                {"from": ["Move"], "to": "Attack", "when": ["Attack", "Move < 0.5"], "fade": 0.5},
                {"from": ["Attack"], "to": "Move", "when": ["!Attack"], "exitTime": 1}]}}}})")
                       .GetComponent<Animator>();
        animator->GetComponent<MeshRenderer>()->SetModel(model);
        StepFrames();
    }

    float X() const {
        std::vector<NodePose> pose(1);
        animator->Pose(*model, pose);
        return pose[0].position.x;
    }

    Ref<Model> model;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, FloatsBlendChooseAndPaceClips) {
    animator->SetFloat("Move", 0.3f);
    EXPECT_NEAR(X(), 3, 1e-3);

    // Without this flag the state would leave for "Move" once its exit time of 1 is reached, and
    // the 45 frames below run 1.5 rounds at Pace 2.
    animator->SetBool("Attack", true);
    animator->SetFloat("Kind", 1);
    animator->SetFloat("Pace", 2);
    animator->Play("Attack");
    animator->SetFloat("Kind", 0);  // The choice is made.
    StepFrames(15);
    // 15 frames of 1/60 second at Pace 2 are 0.5 seconds of "Swing"; the next 30 are one whole
    // round.
    EXPECT_NEAR(X(), 30.5, 1e-3);
    StepFrames(30);
    EXPECT_NEAR(X(), 30.5, 1e-3) << "it loops";
    animator->Play("Attack");
    EXPECT_NEAR(X(), 20, 1e-3);
}

TEST_F(AnimatorTest, ATransitionNeedsAllItsConditionsAndItsExitTime) {
    animator->SetBool("Attack", true);
    animator->SetFloat("Move", 1);
    StepFrames(5);
    EXPECT_EQ(animator->CurrentState(), "Move");
    animator->SetFloat("Move", 0);
    StepFrames();
    animator->SetBool("Attack", false);
    // 55 frames are less than the one-second clip, so the exit time holds the state; 10 more carry
    // it past.
    StepFrames(55);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    StepFrames(10);
    EXPECT_EQ(animator->CurrentState(), "Move");
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnWithoutAJumpOrAnAllocation) {
    animator->SetBool("Attack", true);
    for (int frame = 0; frame < 120; ++frame) {
        // 15 frames are half of the 0.5 second fade into "Attack", where x is near 10. A new fade
        // that began from either clip's own pose, near 0 or 20, would break the limit of 2 below.
        if (frame == 15) animator->SetTrigger("Die");
        const float before = X();
        // Counted from here, since X itself allocates a vector.
        const AllocationCounter allocations;
        StepFrames();
        ASSERT_EQ(allocations.Count(), 0U);
        ASSERT_NEAR(X(), before, 2);
    }
    EXPECT_FLOAT_EQ(X(), 41) << "it holds the last pose";
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, AResetWhileIdleIsUsedUpAndDoesNotUndoALaterDeath) {
    animator->SetTrigger("Reset");
    animator->SetTrigger("Die");
    StepSeconds(1);
    // "Reset" comes first among the transitions; had it stayed set, it would have led back to
    // "Move" by now.
    EXPECT_EQ(animator->CurrentState(), "Death");
    animator->SetTrigger("Reset");
    StepFrames(3);
    EXPECT_EQ(animator->CurrentState(), "Move");
}

TEST_F(AnimatorTest, DisablingHoldsThePoseAndDeactivatingStartsAfresh) {
    animator->Play("Death", 0.5f);
    animator->SetFloat("Pace", 3);
    animator->SetEnabled(false);
    StepFrames(10);
    // The second argument of Play started the clip at 0.5, and the disabled frames don't add to
    // it.
    EXPECT_FLOAT_EQ(X(), 40.5);
    animator->SetEnabled(true);
    animator->GetSceneObject().SetActive(false);
    animator->GetSceneObject().SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Move");
    // Reactivating brings back the graph's own values, so the 3 set above is gone.
    EXPECT_EQ(animator->GetFloat("Pace"), 1);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    EXPECT_THROW(animator->SetFloat("Attack", 1), KeyNotFoundError);
    for (const auto& [transition, culprit] : {std::pair(R"("to": "Fly")", "Fly"),
                                              {R"("to": "Idle", "when": ["Jump"])", "Jump"},
                                              {R"("to": "Idle", "when": ["Move = 1"])", "Move = 1"}}) {
        WriteContent("graphs/Bad.json", fmt::format(R"({{"type": "AnimatorGraph", "floats": {{"Move": 0}},
            "states": [{{"name": "Idle"}}], "transitions": [{{{}}}]}})",
                                                    transition));
        EXPECT_FALSE(Resources::Load<AnimatorGraph>("graphs/Bad"));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("graphs/Bad.json"), HasSubstr(culprit))));
    }

    // This graph is sound in itself: the error comes from the model, which has no clip "Fly", and
    // comes once in three frames.
    WriteContent("graphs/Bird.json", R"({"type": "AnimatorGraph", "states": [{"name": "Fly"}]})");
    animator->SetGraph(Resources::Load<AnimatorGraph>("graphs/Bird"));
    StepFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fly")));
}

TEST_F(AnimatorTest, AnimatorsOnOneModelShareItsClipsAndAGraphOfManyParametersKeepsEachOne) {
    WriteContent("graphs/Bird.json", R"({"type": "AnimatorGraph", "states": [{"name": "Fly"}]})");
    const Ref<AnimatorGraph> bird = Resources::Load<AnimatorGraph>("graphs/Bird");
    std::vector<Ref<Animator>> flock;
    for (int i = 0; i < 5; ++i) {
        flock.push_back(Spawn(R"({"components": {"MeshRenderer": {}, "Animator": {}}})").GetComponent<Animator>());
        flock.back()->GetComponent<MeshRenderer>()->SetModel(model);
        flock.back()->SetGraph(bird);
    }
    StepFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fly"))) << "the flock binds the model's clips once";

    // More parameters than an animator keeps within itself.
    std::string floats;
    for (int i = 0; i < 20; ++i) floats += fmt::format(R"({}"F{}": {})", i == 0 ? "" : ", ", i, i);
    WriteContent("graphs/Busy.json", fmt::format(R"({{"type": "AnimatorGraph", "floats": {{{}}},
        "states": [{{"name": "Idle"}}]}})",
                                                 floats));
    animator->SetGraph(Resources::Load<AnimatorGraph>("graphs/Busy"));
    // Each default differs, so two parameters that shared a place would show.
    for (int i = 0; i < 20; ++i) {
        const std::string name = fmt::format("F{}", i);
        EXPECT_EQ(animator->GetFloat(AnimatorId(name)), static_cast<float>(i));
    }
    animator->SetFloat("F19", -1);
    StepFrames();
    EXPECT_EQ(animator->GetFloat("F19"), -1);
    EXPECT_EQ(animator->GetFloat("F0"), 0);
    animator->SetGraph(Resources::Load<AnimatorGraph>("graphs/Bird"));
    // The new graph's first state is current at once, without a frame in between.
    EXPECT_EQ(animator->CurrentState(), "Fly");
}

}  // namespace
}  // namespace Engine
