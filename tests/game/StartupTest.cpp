#include "engine/core/Files.h"
#include "frame/app/LogService.h"
#include "frame/events/EventSystem.h"
#include "startup/Game.h"
#include "startup/levels/ILevel.h"
#include "startup/levels/LevelService.h"
#include "storage/IStorage.h"
#include "support/GameTest.h"

namespace {

using Korvane::StorageDomain::Abstraction::IStorage;
using Korvane::StorageDomain::Abstraction::StorageValue;
using Services::Abstraction::ILevelService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> steps;

struct Probe final : Component, ISetuppable, Services::Abstraction::IDisposable {
    void Initialize(IServiceProvider&) override { steps.push_back("initialize " + Name()); }
    void Setup() override { steps.push_back("setup " + Name()); }
    void Dispose() override { steps.push_back("dispose " + Name()); }
};

struct Saboteur final : Component, ISetuppable {
    void Initialize(IServiceProvider&) override {}
    void Setup() override { throw std::runtime_error("no ground"); }
};

struct StartupTest : GameTest {
    StartupTest() { Engine::RegisterTypes<Probe, Saboteur>(); }

    std::string SavedDatabase() { return Engine::Files::Read(DataFolder() / "0_Storage/DatabaseFile.bin"); }
};

TEST_F(StartupTest, ALevelIsLoadedOnceAndStartedInTwoPhasesEachTimeItIsAskedFor) {
    WriteContent("scenes/Yard.json", R"({"children": [
        {"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"Probe": {}}}, {"name": "Plain"},
        {"name": "Level", "components": {"LevelStartup":
            {"_levelName": "Yard", "_initItems": ["B", "Plain", "A"], "_disposeItems": ["A"]}}}]})");
    LaunchToLevel();
    steps.clear();
    ListenToEvent(&Service<IEvent>(), EEventType::OnLevelStarted,
                  Bind(&Owner(), [](const std::string& name) { steps.push_back("started " + name); }));
    const auto start = ElementsAre("initialize B", "initialize A", "setup B", "setup A", "started Yard");

    Service<ILevelService>().LoadLevel("Yard");
    Service<ILevelService>().LoadLevel("Yard");
    StepFrames(10);
    EXPECT_THAT(std::exchange(steps, {}), start);
    Service<ILevelService>().LoadLevel("Yard");
    EXPECT_THAT(std::exchange(steps, {}), start);
    Service<ILevelService>().CloseCurrentLevel();
    Service<ILevelService>().CloseCurrentLevel();
    EXPECT_THAT(steps, ElementsAre("dispose A"));
}

TEST_F(StartupTest, AFailedStartSaysWhyAndQuitsWithAFailure) {
    const struct {
        std::string file;
        std::string json;
        std::string reason;
    } cases[] = {
        {"scenes/Garden.json", "{", "scenes/Garden.json: parse error"},
        {"scenes/Garden.json",
         R"({"children": [{"name": "L", "components": {"Saboteur": {}, "LevelStartup": {"_initItems": ["."]}}}]})",
         "no ground"},
        {"data/LevelConfigData.json", R"({"type": "LevelConfigData"})", "No level is configured"},
    };
    for (const auto& [file, json, reason] : cases) {
        RestartApplication();
        WriteContent(file, json);
        Managements::Core::Game::Launch();
        EXPECT_TRUE(StepUntil([this] { return App().IsQuitRequested(); }));
        EXPECT_NE(App().ExitStatus(), 0);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(reason)));
    }
}

TEST_F(StartupTest, SavesOnTheIntervalOnLosingFocusAndOnQuitting) {
    LaunchToLevel();
    Service<IStorage>().SetValue("timed", 1);
    StepSeconds(14);
    EXPECT_THAT(SavedDatabase(), Not(HasSubstr("timed")));
    StepSeconds(2);
    EXPECT_THAT(SavedDatabase(), HasSubstr("timed"));

    Service<IStorage>().SetValue("unfocused", 2);
    App().SetFocus(false);
    EXPECT_THAT(SavedDatabase(), HasSubstr("unfocused"));

    Service<IStorage>().SetValue("quit", 3);
    RestartApplication();
    LaunchToLevel();
    EXPECT_EQ(Service<IStorage>().GetValue("quit", 0), 3);
}

TEST_F(StartupTest, TheTaggedLogWritesOnlyUnderAnEnabledTag) {
    Services::Core::Analytic::LogService log;
    log.LogError("never seen", "nest");
    log.EnableTag("nest");
    log.LogError("written", "nest");
    log.DisableLog("nest");
    log.LogError("disabled", "nest");
    EXPECT_THAT(TakeErrors(), ElementsAre("written"));
}

/// Models that services ask for in their "Initialization" are still being read when the container is done.
struct SlowStorage final : Object, IStorage, IServiceProvider {
    Object* GetService(const TypeInfo&) override { return this; }
    std::string StorageRoot() const override { return {}; }
    Task<> WaitForLoading() override { return reads.GetTask(); }
    void LoadModel(const ModelRequest&, ModelReceiver) override {}
    std::any LoadModelAsTask(const ModelRequest&, const ModelPromise&) override { return {}; }
    StorageValue ReadValue(const std::string&, const StorageValue& fallback) override { return fallback; }
    void WriteValue(const std::string&, const StorageValue&) override {}
    void EraseValue(const std::string&, const StorageValue&) override {}

    Engine::TaskSource<> reads;
};

struct Yard final : Object, Services::Abstraction::ILevel, Services::Abstraction::ILevelFactory {
    void CreateLevel(const std::string&, Action<ILevel&> onDone) override { onDone(*this); }
    const std::string& LevelName() const override { return name; }
    bool IsOnlineLevel() const override { return false; }
    bool IsCloseByLoading() const override { return true; }
    void Initialize(IServiceProvider&) override { steps.push_back("initialize"); }
    void Setup(Action<ILevel&>) override { steps.push_back("setup"); }
    void Close() override {}
    void LevelUpdate() override {}

    std::string name = "Yard";
};

TEST_F(StartupTest, ALevelStartsOnlyOnceTheModelsAskedForSoFarAreIn) {
    SlowStorage storage;
    Yard yard;
    Korvane::EventDomain::Core::EventSystem bus;
    Services::Core::Level::LevelService levels(storage, yard, &bus, nullptr);
    steps.clear();

    levels.LoadLevel("Yard");
    StepFrames(3);
    EXPECT_THAT(steps, testing::IsEmpty());
    storage.reads.SetResult();
    StepFrames();
    EXPECT_THAT(steps, ElementsAre("initialize", "setup"));
}

}  // namespace
