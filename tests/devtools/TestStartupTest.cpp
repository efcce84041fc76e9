/*
 * Checks the startup component that builds the game's services for a trial scene and starts the
 * listed objects, and the dummy that takes hits there. The scenes are written as JSON or loaded by
 * name, and the tests step frames until the startup reports that it is done. Two small components
 * write their calls to the shared `steps` list, whose order shows the order of the start. The last
 * test loads the workbench scene and checks the samples and the dummy together.
 */
#include "devtools/DevtoolsTypes.h"
#include "devtools/samples/CircleMoverTest.h"
#include "devtools/samples/FollowerCamera.h"
#include "devtools/samples/GridArranger.h"
#include "devtools/testing/DummyAnt.h"
#include "devtools/testing/TestStartup.h"
#include "engine/assets/SceneLoader.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace {

using Managements::Gameplay::Enemy::DummyAnt;
using Samples::TestStartup;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// It is global because the components are created from scene data and have no link to the test.
// The fixture empties it, so no test sees another's steps.
std::vector<std::string> steps;

struct Starter final : Component, IInitializable {
    void Initialize(IServiceProvider& services) override {
        // The suffix shows that the services were already built when the object was started.
        steps.push_back("initialize " + Name() + (services.GetService<IEvent>() != nullptr ? " with events" : ""));
    }
};

struct TwoStepStarter final : Component, ISetuppable {
    void Initialize(IServiceProvider& /*services*/) override { steps.push_back("initialize " + Name()); }
    void Setup() override { steps.push_back("setup " + Name()); }
};

struct TestStartupTest : GameTest {
    TestStartupTest() {
        Devtools::RegisterDevtoolsTypes();
        Engine::RegisterTypes<Starter, TwoStepStarter>();
        steps.clear();
    }

    static Ref<TestStartup> Startup() { return Engine::SceneManager::Get().FindComponent<TestStartup>(); }

    Color Tint(const DummyAnt& dummy) { return dummy.GetComponent<Engine::Renderer>()->GetMaterial().GetColor(); }
};

TEST_F(TestStartupTest, BuildsTheGamesServicesAndStartsItsObjectsInTwoStepsWithoutALevel) {
    WriteContent("scenes/Trial.json", R"({"children": [
        {"name": "Both", "components": {"TwoStepStarter": {}}}, {"name": "Plain"},
        {"name": "First", "components": {"Starter": {}, "TwoStepStarter": {}}},
        {"name": "Start", "components": {"TestStartup": {"initItems": ["Both", "Plain", "First"]}}}]})");
    Engine::SceneLoader::Get().LoadScene("Trial");
    ASSERT_TRUE(StepUntil([] { return Startup()->IsStarted(); }));
    // All objects are initialized before any is set up. `First` has two components that could be
    // initialized, but only its `Starter` is, while its `TwoStepStarter` still gets the setup.
    // `Plain` has neither and is passed over.
    EXPECT_THAT(steps, ElementsAre("initialize Both", "initialize First with events", "setup Both", "setup First"));

    // Gives a level time to load, so that its absence means something.
    StepSeconds(2);
    EXPECT_FALSE(Engine::SceneManager::Get().FindScene("Garden")) << "no level is loaded";
    EXPECT_EQ(Engine::SceneManager::Get().ActiveScene().Name, "Trial");
    EXPECT_EQ(App().TargetFrameRate, 30) << "the application's settings are left alone";
    EXPECT_FALSE(App().KeepsScreenAwake);
}

TEST_F(TestStartupTest, AFailedBuildIsLoggedAndLeavesTheSceneUnstarted) {
    // A lone brace is not valid JSON, so reading this configuration fails and the build with it.
    WriteContent("resources/UIMainConfig.json", "{");
    WriteContent("scenes/Trial.json", R"({"children": [{"name": "Both", "components": {"TwoStepStarter": {}}},
        {"name": "Start", "components": {"TestStartup": {"initItems": ["Both"]}}}]})");
    Engine::SceneLoader::Get().LoadScene("Trial");
    // A fixed time is stepped, as waiting for `IsStarted` would not end in success here.
    StepSeconds(2);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("UIMainConfig")));
    EXPECT_FALSE(Startup()->IsStarted());
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(App().IsQuitRequested()) << "it stays in the scene";
}

TEST_F(TestStartupTest, ADummyFlashesRedForATenthOfASecondAfterEachHitAndGoesAfterItsLast) {
    DummyAnt& dummy = *Spawn(R"({"position": [1, 0, 2], "components": {
        "MeshRenderer": {"model": "models/ants/ant_01"}, "DummyAnt": {}}})")
                           .GetComponent<DummyAnt>();
    EXPECT_EQ(Tint(dummy), (Color{1, 1, 1, 1}));
    EXPECT_EQ(dummy.Position(), Vec3(1, 0, 2));
    EXPECT_EQ(dummy.AttackPosition(), Vec3(1, 0, 2));
    EXPECT_TRUE(dummy.IsLeader());
    EXPECT_FALSE(dummy.IsDead());
    EXPECT_FALSE(dummy.GetAntBody());
    EXPECT_EQ(dummy.SwarmData().SwarmHealth, 0);

    dummy.TakeDamage(50);
    EXPECT_EQ(Tint(dummy), (Color{1, 0, 0, 1}));
    StepSeconds(0.05f);
    dummy.TakeDamage(0);  // The flash starts again.
    // This is 0.13 s after the first hit but 0.08 s after the second, so the dummy is still red
    // only because the flash was restarted. The next 0.05 s take it past the tenth of a second.
    StepSeconds(0.08f);
    EXPECT_EQ(Tint(dummy), (Color{1, 0, 0, 1}));
    StepSeconds(0.05f);
    EXPECT_EQ(Tint(dummy), (Color{1, 1, 1, 1}));

    const Ref<DummyAnt> handle = &dummy;
    dummy.TakeDamage(1);
    EXPECT_EQ(Tint(dummy), (Color{1, 1, 1, 1})) << "the last hit does not flash";
    // Hits are counted whatever their damage: 50, 0 and 1 make three, and the third is the last.
    EXPECT_EQ(dummy.AttackCount(), 3);
    StepFrames();
    // The object is destroyed as the frame goes by, and the handle then reads as null. Until that
    // step the dummy can still be read.
    EXPECT_FALSE(handle);
}

TEST_F(TestStartupTest, TheWorkbenchRunsItsSamplesAndItsDummy) {
    Engine::SceneLoader::Get().LoadScene("Workbench");
    ASSERT_TRUE(StepUntil([] { return Startup()->IsStarted(); }));
    // The startup leaves the rate at 30, as the first test shows, so 60 has to come from the
    // scene's own objects.
    EXPECT_EQ(App().TargetFrameRate, 60);
    EXPECT_EQ(App().VSyncCount, 0);

    auto& scenes = Engine::SceneManager::Get();
    const Transform& wanderer = scenes.FindComponent<Samples::CircleMoverTest>()->GetTransform();
    const Vec3 start = wanderer.Position();
    StepSeconds(3);
    EXPECT_GT(glm::distance(wanderer.Position(), start), 1);
    const Transform& camera = scenes.FindComponent<Samples::FollowerCamera>()->GetTransform();
    // The camera trails a moving target, so it may be up to 3 units from its exact place.
    EXPECT_LT(glm::distance(camera.Position(), wanderer.Position() + Vec3(0, 13, -13)), 3);

    const Transform& shelf = scenes.FindComponent<Samples::GridArranger>()->GetTransform();
    ASSERT_EQ(shelf.ChildCount(), 7) << "six pieces and the spawned seed";
    EXPECT_EQ(shelf.GetChild(6).Name(), "Seed");

    const Ref<DummyAnt> dummy = scenes.FindComponent<DummyAnt>();
    ASSERT_TRUE(dummy);
    for (int hit = 0; hit < 3; ++hit) dummy->TakeDamage(10);
    StepFrames();
    EXPECT_FALSE(dummy);
    const std::vector<std::string> lines = TakeInfos();
    EXPECT_THAT(lines, Contains(StartsWith("<color=green>ENABLED</color>: Dummy\n")));
    // Destroying the dummy disables it first, which is what writes this line.
    EXPECT_THAT(lines, Contains(StartsWith("<color=red>DISABLED</color>: Dummy\n")));
}

}  // namespace
