/*
 * Runs the small sample components in spawned scenes and checks what they do over simulated
 * frames. Movement is judged by positions before and after a step of 1/60 s, and layout by the
 * exact local positions of children. A component that acts in its first frame needs a `StepFrames`
 * after the spawn before its results can be read. The scene switching test writes its own scene
 * files first.
 */
#include "devtools/DevtoolsTypes.h"
#include "devtools/samples/CircleMoverTest.h"
#include "devtools/samples/FollowerCamera.h"
#include "devtools/samples/GridArranger.h"
#include "devtools/samples/SceneSwitcher.h"
#include "engine/assets/SceneLoader.h"
#include "support/EngineTest.h"

namespace {

using Samples::CircleMoverTest;

struct SamplesTest : EngineTest {
    SamplesTest() { Devtools::RegisterDevtoolsTypes(); }
};

TEST_F(SamplesTest, TheMoverWalksAtItsSpeedToPointsInsideItsCircleFacingTheWayItGoes) {
    SceneObject& mover = Spawn(R"({"position": [1, 0, 1], "components": {"CircleMoverTest": {"radius": 3}}})");
    const auto& wander = *mover.GetComponent<CircleMoverTest>();
    StepFrames();
    std::set<std::pair<float, float>> targets;
    // Six hundred frames are ten seconds, enough to reach several points at 2 units a second.
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 before = mover.GetTransform().Position();
        const Vec3 target = wander.Target();
        // The length is taken from the world's origin, so the circle lies there and not around the
        // mover's start at (1, 0, 1).
        EXPECT_LE(glm::length(target), 3.0f);
        EXPECT_EQ(target.y, 0);
        targets.insert({target.x, target.z});
        StepFrames();
        const Vec3 after = mover.GetTransform().Position();
        // A frame's walk at 2 units a second is 2 / 60, with a little room for rounding.
        EXPECT_LE(glm::distance(before, after), 2.0f / 60 + 1e-4f);
        // On arrival the target changes within the step, so the old direction no longer applies.
        // Very close to the target the direction is too short to compare.
        if (wander.Target() == target && glm::distance(after, target) > 0.01f) {
            EXPECT_THAT(mover.GetTransform().Forward(), IsNear(glm::normalize(target - before), 1e-3f));
        }
    }
    EXPECT_GE(targets.size(), 3u) << "it goes on to new points";
}

TEST_F(SamplesTest, TheMoverPicksItsNextPointInTheFrameThatItArrives) {
    // Fast enough to reach any point of its circle within a frame.
    SceneObject& mover = Spawn(R"({"components": {"CircleMoverTest": {"radius": 4, "speed": 1000}}})");
    const auto& wander = *mover.GetComponent<CircleMoverTest>();
    StepFrames();
    for (int frame = 0; frame < 5; ++frame) {
        const Vec3 target = wander.Target();
        StepFrames();
        // The match is exact: the mover stops on the point however far its speed would carry it.
        EXPECT_EQ(mover.GetTransform().Position(), target);
        EXPECT_NE(wander.Target(), target);
    }
}

TEST_F(SamplesTest, TheFollowerEasesToItsTargetAndStaysPutWithoutOne) {
    SceneObject& target = Spawn(R"({"name": "Leader", "position": [4, 0, 6]})");
    SceneObject& follower = Spawn(
        R"({"position": [0, 5, 0], "components": {"FollowerCamera": {"offset": [0, 10, -10], "smoothTime": 0.2}}})");
    StepSeconds(1);
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vec3(0, 5, 0))) << "without a target";

    follower.GetComponent<Samples::FollowerCamera>()->SetTarget(&target.GetTransform());
    StepFrames();
    const float firstStep = glm::distance(follower.GetTransform().Position(), Vec3(0, 5, 0));
    EXPECT_GT(firstStep, 0);
    // The goal is the leader's (4, 0, 6) plus the offset, (4, 10, -4). It lies about 7.5 away, so
    // the first step has to stay below about 3.8.
    EXPECT_LT(firstStep, glm::distance(Vec3(0, 5, 0), Vec3(4, 10, -4)) / 2) << "it eases in";
    // Two seconds are ten times the smoothing time, which leaves the camera within a hundredth of
    // its goal.
    StepSeconds(2);
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vec3(4, 10, -4), 0.01f));

    follower.GetComponent<Samples::FollowerCamera>()->SetTarget(nullptr);
    // The leader moves away after it was let go, so a follower that still held it would be seen to
    // move.
    target.GetTransform().SetPosition(Vec3(-20, 0, 0));
    StepSeconds(1);
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vec3(4, 10, -4), 0.01f));
}

TEST_F(SamplesTest, TheFrameRateSetterTakesPacingAwayFromTheDisplay) {
    Spawn(R"({"components": {"FrameRateSetter": {"targetFrameRate": 45}}})");
    EXPECT_EQ(App().TargetFrameRate, 45);
    EXPECT_EQ(App().VSyncCount, 0);
}

TEST_F(SamplesTest, TheGridFillsRowsAlongZAndKeepsEachChildsHeight) {
    // A column count of zero puts all the children in a single row.
    const struct {
        int columns;
        int children;
        std::vector<std::pair<int, int>> cells;  // Column and row of each child.
    } cases[] = {
        {3, 7, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {0, 4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {1, 2, {{0, 0}, {0, 1}}},
    };
    for (const auto& [columns, children, cells] : cases) {
        SceneObject& grid = Spawn(fmt::format(
            R"({{"components": {{"GridArranger": {{"columnCount": {}, "spacing": [2, 3], "offset": [10, 20]}}}}}})",
            columns));
        for (int i = 0; i < children; ++i) {
            // The height differs for each child and has to survive, while the -1 in x and z has to
            // be overwritten.
            SceneObject::Create("Child", &grid.GetTransform()).GetTransform().SetLocalPosition(Vec3(-1, i, -1));
        }
        // The method is found by its registered name, so renaming it there breaks this lookup.
        Engine::TypeOf<Samples::GridArranger>()
            .FindMethod("ArrangeInGrid")
            ->Invoke(*grid.GetComponent<Samples::GridArranger>(), {});
        for (int i = 0; i < children; ++i) {
            const auto [column, row] = cells[i];
            // With three columns, child 5 is in column 2 of row 1: x is 10 + 2 * 2 = 14, z is 3 *
            // 1 + 20 = 23, and y stays 5.
            EXPECT_EQ(grid.GetTransform().GetChild(i).LocalPosition(), Vec3(10 + 2 * column, i, 3 * row + 20))
                << columns << " columns, child " << i;
        }
    }
}

TEST_F(SamplesTest, TheSwitcherLoadsTheNextListedSceneAndWrapsAround) {
    WriteContent("scenes.json", R"({"scenes": ["First", "Second", "Third"]})");
    for (const char* name : {"First", "Second", "Third"}) {
        // Each scene carries a switcher of its own, because the one that asks for the next scene
        // goes with the scene it leaves.
        WriteContent(
            fmt::format("scenes/{}.json", name),
            fmt::format(R"({{"children": [{{"name": "{}", "components": {{"SceneSwitcher": {{}}}}}}]}})", name));
    }
    Engine::SceneLoader::Get().LoadScene("Second");
    // Starting from the second scene, the first step reaches the end of the list and the next one
    // wraps.
    for (const char* expected : {"Third", "First", "Second"}) {
        Engine::SceneManager::Get().FindComponent<Samples::SceneSwitcher>()->LoadNextScene();
        StepFrames();
        EXPECT_EQ(Engine::SceneManager::Get().ActiveScene().Name, expected);
        EXPECT_EQ(Engine::SceneLoader::Get().SceneNames().size(), 3u);
    }
}

TEST_F(SamplesTest, TheSpawnerCopiesItsTemplateUnderItsRootAtTheTemplatesLocalPlace) {
    SceneObject& spawner = Spawn(R"({"components": {"Spawner": {"template": "Seed", "count": 3, "spawnRoot": "Pile"}},
        "children": [{"name": "Seed", "position": [1, 2, 3], "scale": 0.5}, {"name": "Pile", "position": [5, 0, 0]}]})");
    StepFrames();
    const Transform& pile = *spawner.GetTransform().Find("Pile");
    ASSERT_EQ(pile.ChildCount(), 3);
    for (const Transform* copy : pile.Children()) {
        EXPECT_EQ(copy->Name(), "Seed");
        EXPECT_EQ(copy->LocalPosition(), Vec3(1, 2, 3));
        EXPECT_EQ(copy->LocalScale(), Vec3(0.5f));
        // The copy keeps the template's local (1, 2, 3) below a root at (5, 0, 0), which puts it
        // at (6, 2, 3) in the world.
        EXPECT_THAT(copy->Position(), IsNear(Vec3(6, 2, 3)));
    }

    SceneObject& idle = Spawn(R"({"components": {"Spawner": {"template": "Seed", "count": 0, "spawnRoot": "Pile"}},
        "children": [{"name": "Seed"}, {"name": "Pile"}]})");
    StepFrames();
    EXPECT_EQ(idle.GetTransform().Find("Pile")->ChildCount(), 0);
}

}  // namespace
