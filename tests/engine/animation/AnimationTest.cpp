/*
 * Drives keyframe clips described in JSON against a small tree of objects and checks the values
 * they leave on transforms, a rect and a component. Panel spawns the tree with a given Animation;
 * the tests then either sample a clip at a time of their choice or play it and step the clock. The
 * SLIDES clips move the root along x, so X tells how far a clip has got.
 */
#include "engine/animation/Animation.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using Engine::Animation;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Lamp final : Component {
    static void Describe(TypeBuilder<Lamp>& type) { type.Field("tint", &Lamp::tint).Field("text", &Lamp::text); }

    Color tint;
    std::string text;
};

struct AnimationTest : EngineTest {
    AnimationTest() { Engine::RegisterTypes<Lamp>(); }

    /// A panel with a lamp two levels down, and an `Animation` with these fields.
    Animation& Panel(std::string_view fields) {
        SceneObject& panel =
            Spawn(R"({"name": "Panel", "rect": {}, "components": {"Animation": {)" + std::string(fields) +
                  R"(}}, "children": [{"name": "Row", "children": [
                                          {"name": "Bulb", "components": {"Lamp": {}}}]}]})");
        return *panel.GetComponent<Animation>();
    }

    static float X(const Animation& animation) { return animation.GetTransform().LocalPosition().x; }

    // The first clip is the one that starts on enabling. "Sway" has its last key at 1 but takes 2
    // seconds a round.
    static constexpr std::string_view SLIDES = R"("playOnEnable": true, "clips": [
        {"name": "In", "tracks": {"position": [[0, [100, 0]], [1, [0, 0]]]}},
        {"name": "Out", "tracks": {"position": [[0, [-10, 0]], [0.5, [-60, 0]]]}},
        {"name": "Sway", "loop": true, "length": 2, "tracks": {"position": [[0, [0, 0]], [1, [10, 0]]]}}])";
};

TEST_F(AnimationTest, KeysEveryKindOfFieldOnTheObjectAndBelowIt) {
    Animation& animation = Panel(R"("clips": [{"tracks": {
        "size": [[1, [100, 0]], [3, [200, 40], "InQuad"]],
        "Row:scale": [[0, 1], [4, 3]],
        "Row/Bulb:active": [[0, false], [3, true]],
        "Bulb:Lamp.tint": [[0, "#000000"], [4, "#FF0000"]]}}])");
    const Ref<Lamp> lamp = animation.GetComponentInChildren<Lamp>();
    const Ref<Engine::RectTransform> rect = animation.GetComponent<Engine::RectTransform>();
    EXPECT_EQ(animation.Clip()->Length(), 4);

    animation.Sample(*animation.Clip(), 2);
    // Size is halfway between its keys at 1 and 3; InQuad turns 0.5 into 0.25, giving 100 + 0.25 *
    // 100 = 125 and 0.25 * 40 = 10.
    EXPECT_THAT(rect->SizeDelta(), IsNear(Vec2(125, 10)));
    EXPECT_THAT(lamp->GetTransform().WorldScale(), IsNear(Vec3(2)));
    EXPECT_EQ(lamp->tint, (Color{0.5f, 0, 0, 1}));
    EXPECT_FALSE(lamp->IsActiveAndEnabled()) << "a flag waits for its key";

    animation.Sample(*animation.Clip(), 3);
    EXPECT_TRUE(lamp->IsActiveAndEnabled());
    animation.Sample(*animation.Clip(), 0);
    // Time 0 lies before the size's first key at 1, so that key's value holds.
    EXPECT_EQ(rect->SizeDelta(), Vec2(100, 0));
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, PlaysOnScaledTimeEndsOnItsLastKeyAndLoops) {
    Animation& animation = Panel(SLIDES);
    EXPECT_EQ(X(animation), 100) << "the first frame shows before any time has passed";
    Time::SetTimeScale(0.5f);
    StepSeconds(1);
    // One second at half speed is 0.5 seconds of the clip, half of the way from 100 to 0.
    EXPECT_NEAR(X(animation), 50, 0.01);
    Time::SetTimeScale(1);
    App().Step(0.3f);
    App().Step(0.3f);
    EXPECT_EQ(X(animation), 0);
    EXPECT_FALSE(animation.IsPlaying());

    animation.Play("Sway");
    const AllocationCounter allocations;
    StepSeconds(4.5f);
    EXPECT_EQ(allocations.Count(), 0);
    animation.Stop();
    StepSeconds(1);
    // 4.5 seconds are two rounds of 2 and 0.5 more, so x is 5, and the second after Stop leaves it
    // there.
    EXPECT_NEAR(X(animation), 5, 0.01);

    animation.Play("Nothing");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Nothing")));
}

TEST_F(AnimationTest, AClipStartedWhileInactiveWaitsAndWinsOverTheDefault) {
    Animation& animation = Panel(SLIDES);
    animation.GetSceneObject().SetActive(false);
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play("Out");
    StepSeconds(1);
    animation.GetSceneObject().SetActive(true);
    StepSeconds(0.25f);
    // The second spent inactive doesn't count: 0.25 of 0.5 seconds gives -10 - 50 * 0.5 = -35. The
    // default "In" would give 75.
    EXPECT_NEAR(X(animation), -35, 0.01);
}

TEST_F(AnimationTest, ACopyAnimatesItselfAndOutlivesWhatItKeys) {
    Animation& original =
        Panel(R"("clips": [{"tracks": {"Bulb:scale": [[0, 5], [1, 0]], "scale": [[0, 1], [1, 2]]}}])");
    Animation& copy = *Engine::InstantiateObject(original.GetSceneObject(), {}).GetComponent<Animation>();
    copy.Play();
    // Playing the copy sets its own bulb to the first key at once and leaves the original's as it
    // was spawned.
    EXPECT_EQ(original.GetTransform().Find("Row/Bulb")->LocalScale(), Vec3(1));
    EXPECT_EQ(copy.GetTransform().Find("Row/Bulb")->LocalScale(), Vec3(5));

    original.Play();
    Destroy(original.GetSceneObject());
    Destroy(copy.GetTransform().Find("Row")->GetSceneObject());
    StepSeconds(1.1f);
    // The track of the lost bulb is passed over while the root's own track runs to its end.
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vec3(2));
}

TEST_F(AnimationTest, AMistakeInATrackGivesOneErrorThatNamesIt) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Ghost:scale": [[0, 1]])", "no object \"Ghost\""},
        {R"("Row:Lamp.tint": [[0, 1]])", "Row has no Lamp"},
        {R"("Bulb:Lamp.text": [[0, 1]])", "\"text\" cannot be keyed"},
        {R"("scale": [[0, [1, 1]]])", "of 3 numbers, found 2"},
        {R"("scale": [[1, 1], [0, 2]])", "times that rise"},
        {R"("scale": [[0, [1, 1, 1]], [1, [1, 1]]])", "same kind"},
        {R"("scale": [[0, [1, 1, 1, 1, 1]]])", "one to four"},
        {R"("scale": [])", "at least one key"},
    };
    for (const auto& [track, problem] : cases) {
        Log::Guard([&, &track = track] { Panel(R"("playOnEnable": true, "clips": [{"tracks": {)" + track + "}}]"); });
        StepFrames(2);
        // Times(1) after two frames shows that the error isn't logged again with each frame; other
        // errors may stand beside it.
        EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr("tracks"), HasSubstr(problem))).Times(1)) << track;
    }
}

}  // namespace
