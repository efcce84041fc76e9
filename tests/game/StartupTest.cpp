/*
 * Runs the game on edited content and checks how a start succeeds, in which order levels and
 * services come up, and how a start fails. Many tests follow one cycle: restart the application,
 * edit content, launch, step until the application asks to quit or the level runs, compare the
 * errors, and put the shipped content back. The edit has to come before the launch, which reads
 * the content. Tests of a level's order compare the shared list of steps, which probes and a
 * hand-made level fill as they are called. Others build a single service by hand or read single
 * files, and need no launch.
 */
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Folders.h"
#include "engine/scene/SceneManager.h"
#include "frame/app/IAppService.h"
#include "frame/app/LogService.h"
#include "frame/container/ServiceProvider.h"
#include "frame/contracts/ISettingService.h"
#include "frame/contracts/IToastService.h"
#include "frame/contracts/IUserInterfaceService.h"
#include "frame/events/EventSystem.h"
#include "frame/tasks/TaskSystem.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IMissionService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/progression/IUpgradeService.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/Scenes.h"
#include "resources/database/ResourceSystem.h"
#include "resources/pools/Initializers.h"
#include "resources/pools/PoolSystem.h"
#include "services/analytics/IAnalytic.h"
#include "services/engagement/IEngagement.h"
#include "services/engagement/INotificationHandler.h"
#include "services/notifications/NotificationService.h"
#include "services/vibration/IVibrationService.h"
#include "startup/Game.h"
#include "startup/MainConfiguration.h"
#include "startup/levels/ILevel.h"
#include "startup/levels/LevelManager.h"
#include "startup/levels/LevelService.h"
#include "startup/levels/LevelStartup.h"
#include "storage/IStorage.h"
#include "storage/StorageSystem.h"
#include "storage/records/ICryptographyHandler.h"
#include "storage/records/IPersistDataHandler.h"
#include "storage/records/IStorageSerializationHandler.h"
#include "support/AllocationCounter.h"
#include "support/GameTest.h"
#include "ui/audio/AudioManager.h"
#include "ui/screenstack/UIManager.h"
#include "ui/screenstack/UISystem.h"

namespace {

using Korvane::StorageDomain::Abstraction::IStorage;
using Korvane::StorageDomain::Abstraction::StorageValue;
using Services::Abstraction::ILevelService;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Outlives a test, being global, so a test empties it before the part that it measures. Probe,
// Yard and the listener for started levels write to it, and the order of the entries is what is
// compared.
std::vector<std::string> steps;

// Placed in a scene's JSON by its class name. It notes the phase together with its own name, so
// that two probes on different objects can be told apart: on the object B, the second phase leaves
// "setup B".
struct Probe final : Component, ISetuppable, Services::Abstraction::IDisposable {
    void Initialize(IServiceProvider&) override { steps.push_back("initialize " + Name()); }
    void Setup() override { steps.push_back("setup " + Name()); }
    void Dispose() override { steps.push_back("dispose " + Name()); }
};

// Passes the first phase and throws in the second, so that the failure comes out of a level whose
// start is already under way. The text of the exception is what the start must report.
struct Saboteur final : Component, ISetuppable {
    void Initialize(IServiceProvider&) override {}
    void Setup() override { throw std::runtime_error("no ground"); }
};

struct StartupTest : GameTest {
    // The scenes in the tests name these classes, so they have to be known before such a scene is
    // read. The framework builds a new fixture for each test, so the registration is repeated and
    // must bear that.
    StartupTest() { Engine::RegisterTypes<Probe, Saboteur>(); }

    // Reads the bytes on disk and not the value in memory, so a value that was set but not yet
    // written is not found.
    std::string SavedDatabase() { return Engine::Files::Read(DataFolder() / "0_Storage/DatabaseFile.bin"); }

    /// The classes of the services of these abstractions, in the order in which they were made while `made` recorded.
    template <class... Abstractions>
    static std::vector<std::string> InOrderOfMaking(const AllocationRecorder& made) {
        std::vector<std::pair<std::size_t, std::string>> places;
        // An interface can lie at another address than the start of its object. The dynamic_cast
        // to void gives the address of the whole object, by which the recorder looks up the
        // allocation. The call of value() throws if the object was not allocated during the
        // recording.
        for (const Object* service : {Cast<const Object>(Provider().GetService<Abstractions>())...}) {
            places.emplace_back(made.PlaceOf(dynamic_cast<const void*>(service)).value(), TypeInfo::Of(*service).Name);
        }
        // Pairs are sorted by their first part, the place, so the order of the template arguments
        // has no effect on the result.
        std::ranges::sort(places);
        std::vector<std::string> names;
        names.reserve(places.size());
        for (const auto& [place, name] : places) names.push_back(name);
        return names;
    }

    /// The object that serves all these abstractions, which must be one; null if none of them resolves.
    template <class First, class... Rest>
    static Object* OneServiceFor() {
        Object* service = Cast<Object>(Provider().GetService<First>());
        // The fold compares addresses after a cast to Object, since pointers to different
        // interfaces of one object need not be equal. Null equals null here, so a caller that
        // needs a service has to check the result as well.
        EXPECT_TRUE(((Cast<Object>(Provider().GetService<Rest>()) == service) && ...)) << TypeOf<First>().Name;
        return service;
    }
};

TEST_F(StartupTest, ALevelIsLoadedOnceAndStartedInTwoPhasesEachTimeItIsAskedFor) {
    // Plain has no component that notes a step, so it must be passed over quietly. The list for
    // the start puts B before A, against the order of the children, and the list for the end names
    // A alone, which shows that the lists decide and not the scene.
    WriteContent("scenes/Yard.json", R"({"children": [
        {"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"Probe": {}}}, {"name": "Plain"},
        {"name": "Level", "components": {"LevelStartup":
            {"_levelName": "Yard", "_initItems": ["B", "Plain", "A"], "_disposeItems": ["A"]}}}]})");
    LaunchToLevel();
    steps.clear();
    ListenToEvent(&Service<IEvent>(), EEventType::OnLevelStarted,
                  Bind(&Owner(), [](const std::string& name) { steps.push_back("started " + name); }));
    // The phases are not mixed: both objects are initialized before either is set up, so a Setup
    // may rely on its neighbours having been initialized. The event comes last, when both phases
    // are over.
    const auto start = ElementsAre("initialize B", "initialize A", "setup B", "setup A", "started Yard");

    Service<ILevelService>().LoadLevel("Yard");
    // Two requests without a frame between them end in one start, not two: ten frames later the
    // list holds the five steps once.
    Service<ILevelService>().LoadLevel("Yard");
    StepFrames(10);
    EXPECT_THAT(std::exchange(steps, {}), start);
    // The scene is loaded by now, so this request has to start the level before LoadLevel returns;
    // no frame is stepped before the comparison.
    Service<ILevelService>().LoadLevel("Yard");
    EXPECT_THAT(std::exchange(steps, {}), start);
    Service<ILevelService>().CloseCurrentLevel();
    // The second close must add no step, or "dispose A" would be there twice. B is not among the
    // items to dispose, so it leaves no step either.
    Service<ILevelService>().CloseCurrentLevel();
    EXPECT_THAT(steps, ElementsAre("dispose A"));
}

TEST_F(StartupTest, AFailedStartSaysWhyAndQuitsWithAFailure) {
    // The shipped level, whose root starts a component that throws before the rest.
    std::string sabotaged = Engine::Files::Read(Engine::Folders::Content("mandible") / "scenes/Garden.json");
    // Replacing zero characters inserts, here in front of LevelStartup among the components of the
    // same object. Should the shipped scene no longer hold the searched text, find gives npos and
    // replace throws, so the test cannot pass on an unchanged scene.
    sabotaged.replace(sabotaged.find(R"("LevelStartup": {)"), 0, R"("Saboteur": {}, )");
    // Searched anew, because a position from before the first insertion would no longer fit.
    // Adding the 15 characters of the searched text puts "." right behind the bracket, as the
    // first item of the list. The dot means the root itself, so its Saboteur is set up before the
    // other items.
    sabotaged.replace(sabotaged.find(R"("_initItems": [)") + std::string_view(R"("_initItems": [)").size(), 0,
                      R"(".", )");
    // Each case replaces one whole file, and they fail at different points: a value outside its
    // range, text that is not JSON, an exception in the second phase, a scene without a level, and
    // a configuration that lists no level to start.
    const struct {
        std::string file;
        std::string json;
        std::string reason;
    } cases[] = {
        {"data/enemies/Aphid.json", R"({"extends": "data/enemies/Prey", "ID": "aphid", "ScaleFactor": 10000})",
         "data/enemies/Aphid.json: ScaleFactor: expected a number from 0.3 to 3, found 10000"},
        {"scenes/Garden.json", "{", "scenes/Garden.json: parse error"},
        {"scenes/Garden.json", sabotaged, "no ground"},
        {"scenes/Garden.json", R"({"children": [{"name": "L", "components": {"Probe": {}}}]})",
         "the scene Garden has no root object with a level component"},
        {"data/LevelConfigData.json", R"({"type": "LevelConfigData"})",
         "data/LevelConfigData.json: LevelsData: expected the level to start with, found none"},
    };
    for (const auto& [file, json, reason] : cases) {
        RestartApplication();
        // Read from the shipped content and not from the test's own folder, so what is put back at
        // the end is never the text of an earlier case.
        const std::string original = Engine::Files::Read(Engine::Folders::Content("mandible") / file);
        WriteContent(file, json);
        Managements::Core::Game::Launch();
        EXPECT_TRUE(StepUntil([this] { return App().IsQuitRequested(); }));
        EXPECT_NE(App().ExitStatus(), 0);
        // Other errors may stand beside the reason here, whereas the next two tests accept exactly
        // one.
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(reason)));
        WriteContent(file, original);
    }
}

// Drives one edited place per case through a full start. Ranges are tried from both sides, as with
// a cellSize of 1e-6 and of 1e30 against 0.05 to 1. References are broken at either end: a mission
// names an enemy that does not exist, or a table is cut to fewer rows than another file counts on.
// The start has to end before a level runs.
TEST_F(StartupTest, ContentThatWouldBreakACampaignEndsTheStartNamingItsFileAndField) {
    const struct {
        std::string file;
        std::string shipped;  ///< What the edit replaces, the first time that it is in the file; if empty, the file.
        std::string edited;
        std::string reason;  ///< All of the start's last word after its lead, but what was found.
    } cases[] = {
        // Refused, but the game used to play on without its pools.
        {"resources/PoolConfig.json", R"("_poolCount": 16)", R"("_poolCount": -3)",
         "resources/PoolConfig.json: _objectPoolData[0]._poolCount: expected a number from 0 to 10000"},
        {"templates/effects/DeathParticle.json", R"("burst": 8)", R"("burst": 20000)",
         "templates/effects/DeathParticle.json: DeathParticle: components.ParticleSystem.emitters[0].burst: expected "
         "a number from 0 to 10000"},
        // Used to fail the bake, naming neither the file nor the field.
        {"world/Terrain.json", R"("NavMeshSurface": {)", R"("NavMeshSurface": {"cellSize": 0,)",
         "(extends world/Terrain): components.NavMeshSurface.cellSize: expected a number from 0.05 to 1"},
        {"world/Terrain.json", R"("NavMeshSurface": {)", R"("NavMeshSurface": {"cellSize": 1e-6,)",
         "(extends world/Terrain): components.NavMeshSurface.cellSize: expected a number from 0.05 to 1"},
        {"world/Terrain.json", R"("NavMeshSurface": {)", R"("NavMeshSurface": {"cellSize": -0.2,)",
         "(extends world/Terrain): components.NavMeshSurface.cellSize: expected a number from 0.05 to 1"},
        {"world/Terrain.json", R"("NavMeshSurface": {)", R"("NavMeshSurface": {"cellSize": 1e30,)",
         "(extends world/Terrain): components.NavMeshSurface.cellSize: expected a number from 0.05 to 1"},
        {"world/Terrain.json", R"("NavMeshSurface": {)", R"("NavMeshSurface": {"agentRadius": -5,)",
         "(extends world/Terrain): components.NavMeshSurface.agentRadius: expected a number from 0 to 2"},
        // Used to be taken, and then to strand the campaign.
        {"data/enemies/Aphid.json", R"("ID": "aphid",)", "",
         R"(data/enemies/Aphid.json: "ID" is missing: expected a text that is not empty)"},
        {"data/enemies/Aphid.json", R"("ID": "aphid")", R"("ID": "")",
         "data/enemies/Aphid.json: ID: expected a text that is not empty"},
        {"data/MissionDataCollection.json", R"("TargetCount": 1)", R"("TargetCount": 0)",
         "data/MissionDataCollection.json: _collection[0]: TargetCount: expected a number from 1 to 1000"},
        {"data/enemies/Aphid.json", R"("MaxHealth": 20)", R"("MaxHealth": 0)",
         "data/enemies/Aphid.json: MaxHealth: expected a number from 1 to 10000000"},
        {"data/MissionDataCollection.json", R"("RewardCount": 5)", R"("RewardCount": -5)",
         "data/MissionDataCollection.json: _collection[0]: _rewardInfo.RewardCount: expected a number of at least 0"},
        // Inside the range that the content page used to give, yet no size at all.
        {"data/enemies/Aphid.json", R"("ScaleFactor": 0.85)", R"("ScaleFactor": 0)",
         "data/enemies/Aphid.json: ScaleFactor: expected a number from 0.3 to 3"},
        // Built-ins that code asks for by name only deep into play used to strand the campaign there.
        {"resources/LootMeatController.json", R"("LootMeatController": {)", R"("LootMeatController": {"Count": 3,)",
         "resources/LootMeatController.json: LootMeatController: components.LootMeatController.Count: "
         "LootMeatController has no such field"},
        {"resources/MergeFakeItem.json", R"("rect": {"size": 220},)", R"("rect": {"size": 220}, "size": 3,)",
         "resources/MergeFakeItem.json: MergeFakeItem: size: SceneObject has no such field"},
        // Used to blame the first key of a mission for the class that it does not name.
        {"data/MissionDataCollection.json", R"({"type": "KillEnemiesMission", "MissionTitle": "Hunt an aphid")",
         R"({"MissionTitle": "Hunt an aphid")",
         R"(data/MissionDataCollection.json: _collection[1]: "type" is missing)"},

        // Used to pay the buyer, to make the swarm's vectors infinite, or to be counted for ever.
        {"data/progression/LeaderUpgradeDataCollection.json", R"("CurrencyAmount": 5})", R"("CurrencyAmount": -50})",
         "data/progression/LeaderUpgradeDataCollection.json: _collection[0]: UpgradeInfo[0].CurrencyAmount: expected a "
         "number of at least 0"},
        {"data/progression/AntEggUpgradeCost.json", "[15,", "[-15,",
         "data/progression/AntEggUpgradeCost.json: Cost[0]: expected a number of at least 0, found -15"},
        {"data/progression/GridsDataCollection.json", R"("Cost": 5,)", R"("Cost": -5,)",
         "data/progression/GridsDataCollection.json: _collection[4]: Cost: expected a number of at least 0"},
        {"data/progression/LeaderUpgradeDataCollection.json", R"("UpgradeStatValue": 2, "NeededLevel": 2)",
         R"("UpgradeStatValue": 3e38, "NeededLevel": 2)",
         "data/progression/LeaderUpgradeDataCollection.json: _collection[0]: UpgradeInfo[1].UpgradeStatValue: "
         "expected a number from 0 to 1000"},
        {"data/progression/LeaderUpgradeDataCollection.json", R"("BaseValue": 5,)", R"("BaseValue": -10,)",
         "data/progression/LeaderUpgradeDataCollection.json: _collection[0]: BaseValue: expected a number from 0 to "
         "1000"},
        {"data/progression/ProgressDataConfig.json", R"("progressNeeded": 30,)", R"("progressNeeded": 2000000000,)",
         "data/progression/ProgressDataConfig.json: _levelValues[0].progressNeeded: expected a number from 1 to "
         "1000000"},
        {"data/MissionDataCollection.json", R"("TargetCount": 1)", R"("TargetCount": 2147483647)",
         "data/MissionDataCollection.json: _collection[0]: TargetCount: expected a number from 1 to 1000"},
        {"data/MissionDataCollection.json", R"("TargetCount": 3,)", R"("TargetCount": 3, "TargetCount": 100000,)",
         R"(data/MissionDataCollection.json: _collection[3]: "TargetCount" is written twice; only one may be)"},
        {"resources/UIMainConfig.json", R"("_popupTemplateCount": 0)", R"("_popupTemplateCount": 2147483647)",
         "resources/UIMainConfig.json: _popupTemplateCount: expected a number from 0 to 100"},
        {"data/progression/GridsDataCollection.json", "",
         R"({"type": "DataCollection", "_collection": [{"type": "GridData", "ID": "grid1"}]})",
         "data/progression/GridsDataCollection.json: _collection: expected a row for each of the 12 cells of "
         "templates/ui/screens/MergeScreen.json, found 1"},
        {"data/progression/GridsDataCollection.json", "", R"({"type": "DataCollection", "_collection": []})",
         "data/progression/GridsDataCollection.json: _collection: expected a row for each of the 12 cells of "
         "templates/ui/screens/MergeScreen.json, found 0"},

        // A reference from one file into another, which used to be taken and then to strand the campaign.
        {"data/MissionDataCollection.json", R"("_enemyID": "aphid")", R"("_enemyID": "aphidd")",
         R"(data/MissionDataCollection.json: _collection[1]: _enemyID: no kind of enemy, of data/enemies/ or of a )"
         R"(level's spawners, has the ID "aphidd")"},
        {"data/enemies/Ladybird.json", R"("ID": "ladybird")", R"("ID": "aphid")",
         R"(data/enemies/Ladybird.json: ID: "aphid" is the ID of data/enemies/Aphid.json too)"},
        {"data/MissionDataCollection.json", R"("_mergeTargetLevel": 3)", R"("_mergeTargetLevel": 99)",
         "data/MissionDataCollection.json: _collection[8]: _mergeTargetLevel: expected a rank from 1 to 12, the ranks "
         "of data/progression/FollowerSwarmDataCollection.json, found 99"},
        {"data/MissionDataCollection.json", R"("_targetLevel": 2)", R"("_targetLevel": 99)",
         "data/MissionDataCollection.json: _collection[9]: _targetLevel: expected a level from 1 to 15, the levels of "
         "data/progression/ProgressDataConfig.json, found 99"},
        {"data/progression/ProgressDataConfig.json", "",
         R"({"type": "ProgressDataConfig", "_levelValues": [{"levelTitle": "Hatchling", "progressNeeded": 30}]})",
         "scenes/Garden.json: Areas (extends templates/level/Areas)/MushroomHollow (extends "
         "templates/level/GatedArea): "
         "components.AreaHandler._unlockLevel: expected a player level of at most 1, the last of "
         "data/progression/ProgressDataConfig.json, found 3"},
        {"data/progression/FollowerSwarmDataCollection.json", "",
         R"({"type": "DataCollection", "_collection": [{"type": "SwarmData", "Level": 1, "Count": 3, "Health": 20}]})",
         "data/progression/FollowerSwarmDataCollection.json: _collection: expected a row for each of the 12 ranks of "
         "data/progression/LeaderSwarmDataCollection.json, found 1"},
        {"data/progression/FollowerSwarmDataCollection.json", R"("Level": 2,)", R"("Level": 3,)",
         "data/progression/FollowerSwarmDataCollection.json: _collection[1]: Level: expected 2, as the rows go up by "
         "one rank from 1, found 3"},
        {"data/MissionDataCollection.json", R"("_resourceType": "Meat")", R"("_resourceType": "None")",
         "data/MissionDataCollection.json: _collection[0]: _resourceType: expected XP, Meat or DNA, found None"},
        {"data/progression/LeaderUpgradeDataCollection.json", R"("CurrencyType": "Meat", "CurrencyAmount": 5})",
         R"("CurrencyType": "None", "CurrencyAmount": 5})",
         "data/progression/LeaderUpgradeDataCollection.json: _collection[0]: UpgradeInfo[0].CurrencyType: expected "
         "DNA or Meat, the price of the next level, found None"},
        {"resources/UIMainConfig.json",
         R"({"_screenKey": "MergeScreen", "_screenTemplate": "templates/ui/screens/MergeScreen"},)", "",
         R"(resources/UIMainConfig.json: _screenItems: expected the screen "MergeScreen" among them, which the game )"
         "opens"},
        {"resources/UIMainConfig.json", R"("_screenKey": "RankUpScreen")", R"("_screenKey": "RankUp")",
         R"(resources/UIMainConfig.json: _screenItems: expected the screen "RankUpScreen" among them, which the )"
         "game opens"},
        {"data/progression/LeaderUpgradeDataCollection.json", R"("UpgradeType": "Carry")", R"("UpgradeType": "Damage")",
         "data/progression/LeaderUpgradeDataCollection.json: _collection[1]: UpgradeType: Damage has a table "
         "already, _collection[0]"},
        {"data/progression/GridsDataCollection.json", R"("ID": "grid2")", R"("ID": "grid1")",
         R"(data/progression/GridsDataCollection.json: _collection[1]: ID: "grid1" is the ID of _collection[0] too)"},

        // Used to end the start naming neither the file nor the field.
        {"data/progression/AntModelConfig.json", "", R"({"type": "AntModelConfig", "antModelTemplates": []})",
         "data/progression/AntModelConfig.json: antModelTemplates: expected a body for each of the 12 ranks of "
         "data/progression/FollowerSwarmDataCollection.json, found 0"},
        {"resources/ResourceData.json", R"("data/progression/ProgressDataConfig",)", "",
         R"(resources/ResourceData.json: _assetObjects: expected the ProgressDataConfig "ProgressDataConfig" among )"
         "them, which the game reads"},
        {"data/LevelConfigData.json", "", R"({"type": "LevelConfigData", "LevelsData": []})",
         "data/LevelConfigData.json: LevelsData: expected the level to start with, found none"},
        {"data/LevelConfigData.json", R"("LevelName": "Garden")", R"("LevelName": "Gardn")",
         R"(data/LevelConfigData.json: LevelsData[0].LevelName: there is no scene "Gardn")"},
        {"data/progression/FollowerSwarmDataCollection.json", "", R"({"type": "DataCollection", "_collection": []})",
         "data/progression/FollowerSwarmDataCollection.json: _collection: expected a row for each rank from 1, found "
         "none"},
        // Used to end the start with the JSON library's bare words, or with the name of a table and no file.
        {"scenes/Garden.json", R"("name": "Nests")", R"("name": 12)", "scenes/Garden.json: ?: name: expected a text"},
        {"templates/level/Areas.json", R"("_areaType": "Area0", "_unlockLevel": 1)",
         R"("_areaType": "Area0", "_unlockLevel": 1, "_rewardInfo": {"Resource": 7})",
         "scenes/Garden.json: Areas (extends templates/level/Areas)/HomeClearing: "
         "components.AreaHandler._rewardInfo.Resource: expected one of None, XP, Meat, DNA, found 7"},
        {"scenes.json", R"(["Start",)", R"(["Startt",)", R"(scenes.json: scenes[0]: there is no scene "Startt")"},
        {"data/LevelConfigData.json", R"("LevelName": "Garden")", R"("LevelName": "Workbench")",
         "data/LevelConfigData.json: LevelsData[0].LevelName: the scene Workbench has no root object with a level "
         "component"},
        {"data/LevelConfigData.json", R"("LevelName": "Garden")", R"("LevelName": "Start")",
         "data/LevelConfigData.json: LevelsData[0].LevelName: the scene Start has no root object with a level "
         "component"},
        {"resources/ResourceData.json", R"("data/swarm/CameraData",)", "",
         R"(resources/ResourceData.json: _assetObjects: expected the CameraData "CameraData" among them, which the )"
         "game reads"},
        {"resources/ResourceData.json", R"(,
    "data/NotificationViewData")",
         "",
         R"(resources/ResourceData.json: _assetObjects: expected the NotificationViewData "NotificationViewData" )"
         "among them, which the game reads"},
        // Used to leave the game on the first scene for ever, with no word.
        {"scenes.json", R"(["Start", "Garden",)", R"(["Garden", "Start",)",
         "scenes.json: scenes[0]: the scene Garden has no Startup, which starts the game"},
    };
    for (const auto& [file, shipped, edited, reason] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", file, edited));
        // The case before ended with a request to quit. A new application is needed, or the wait
        // below could end at once on the old request.
        RestartApplication();
        const std::string original = Engine::Files::Read(Engine::Folders::Content("mandible") / file);
        std::string text = original;
        // A search for an empty text succeeds at 0, so the cases that write a whole file pass this
        // too. For the others it stops the test when the shipped content has changed and the edit
        // would no longer apply.
        ASSERT_NE(text.find(shipped), std::string::npos);
        // An edit of nothing that was shipped writes the whole file anew.
        WriteContent(file, shipped.empty() ? edited : text.replace(text.find(shipped), shipped.size(), edited));
        Managements::Core::Game::Launch();
        // The limit keeps a start that never quits from being stepped for ever; the expectation
        // fails instead.
        EXPECT_TRUE(StepUntil([this] { return App().IsQuitRequested(); }, 5));
        EXPECT_NE(App().ExitStatus(), 0);
        EXPECT_FALSE(Engine::SceneManager::Get().FindScene("Garden")) << "no level may run";
        // One matcher in ElementsAre asks for exactly one error, so a second message, or the same
        // one logged twice, fails the case. The lead must stand at the beginning, while the reason
        // may be anywhere in the message.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("The game cannot start: "), HasSubstr(reason))));
        WriteContent(file, original);
    }
}

// Each case makes its edits and then expects either a refused start or a level that runs without
// an error. Accepted cases lie close to refused ones and mark the line between broken and merely
// hard: with 15 player levels in the table, an area that opens at 15 is taken and one that opens
// at 16 is refused.
TEST_F(StartupTest, WhatAMissionNeedsOfTheLevelThatIsPlayedIsFollowedIntoItAndWhatOnlyMakesItHardIsTaken) {
    // One replacement in one file. Several in a case may name the same file, as each is applied to
    // the outcome of the one before.
    struct Edit {
        std::string file;
        std::string shipped;  ///< Replaced the first time that it is in the file; if empty, the file is.
        std::string edited;
    };
    // These pieces of messages are joined in the cases. A refusal first says which mission cannot
    // be met and then, after a semicolon, why a spawner does not count, as in queen + "; " + lair
    // + "is inactive".
    const std::string lair =
        "scenes/Garden.json: Spawners (extends templates/level/Spawners)/BossLadybirdLair (extends "
        "templates/level/Lair): ";
    const std::string queen = R"(data/MissionDataCollection.json: _collection[12]: _enemyID: no spawner of )"
                              R"(scenes/Garden.json brings "boss_ladybird" into play)";
    // The complaint about a spawner that no initializer starts. It serves both ways of bringing
    // that about: taking Spawners out of the level's _initItems, and disabling the initializer
    // itself.
    const std::string unlisted =
        "scenes/Garden.json: Spawners (extends templates/level/Spawners)/Aphid1 (extends "
        "templates/level/Spawner): components.EnemyManager: is in the enemyManagers of no "
        "EnemyManagerInitializer that the level's _initItems start";
    // Has no separator at its end, because the cases go on differently: with "._unlockLevel: " for
    // a field, and with ": is in the" for the component as a whole.
    const std::string area =
        "scenes/Garden.json: Areas (extends templates/level/Areas)/OldStump (extends "
        "templates/level/GatedArea): components.AreaHandler";
    const std::string spawners = "templates/level/Spawners.json";
    // Replaced by the text below, this gains "enabled": false in front of the shipped list. The
    // spawners are still listed then, but by an initializer that does not start them.
    const std::string noSpawner = R"("EnemyManagerInitializer": {"enemyManagers": [)";
    const std::string disabled = R"("EnemyManagerInitializer": {"enabled": false, "enemyManagers": [)";
    const std::string leaderStats = "data/progression/LeaderUpgradeDataCollection.json";
    // The table is taken out of the parsed JSON, since a replacement of text would have to repeat
    // the whole table here. The result is then written as a whole file, through an edit whose
    // shipped text is empty.
    Engine::Json withoutSpeed = Engine::Json::parse(Engine::Files::Read(ContentFolder() / leaderStats));
    Engine::Json& tables = withoutSpeed["_collection"];
    // The projection compares the UpgradeType of each table with "MoveSpeed". Such a table must
    // exist, since erase needs an iterator to an element and not the end.
    tables.erase(
        std::ranges::find(tables, "MoveSpeed", [](const Engine::Json& table) { return table["UpgradeType"]; }));
    const std::string missions = "data/MissionDataCollection.json";
    // Fields without braces, to be set into a mission's object behind its type. The count is 1,
    // the least that is accepted, so that the refusal is about the enemy and not about the count.
    const std::string mission = R"("TargetCount": 1, "MissionIcon": "sprites/icons/mission_bite")";
    // A list of edits, since some cases take two: with the table cut to a single mission, the
    // disabled initializer shows up against that mission alone.
    const struct {
        std::vector<Edit> edits;
        std::string reason;  ///< All of the start's last word after its lead; empty if the game must start.
    } cases[] = {
        // A mission's enemy is brought into play by a spawner that the level starts, in an area of the level.
        {{{spawners, R"("Ladybird3", "BossLadybirdLair",)", R"("Ladybird3",)"}},
         queen + "; " + lair +
             "components.EnemyManager: is in the enemyManagers of no EnemyManagerInitializer that the level's "
             "_initItems start"},
        {{{spawners, R"("@templates/enemies/BossLadybird", "maxCount": 1)",
           R"("@templates/enemies/BossLadybird", "maxCount": 0)"}},
         queen + "; " + lair + "components.EnemyManager.enemyConfigs[0].maxCount: is 0"},
        {{{spawners, R"("areaMask": "Area0", "enemyConfigs": [{"template": "@templates/enemies/BossLadybird")",
           R"("areaMask": "All", "enemyConfigs": [{"template": "@templates/enemies/BossLadybird")"}},
         queen + "; " + lair + "components.EnemyManager.areaMask: All is none of the areas of the level"},
        {{{spawners, R"("name": "BossLadybirdLair",)", R"("name": "BossLadybirdLair", "active": false,)"}},
         queen + "; " + lair + "is inactive"},
        {{{spawners, R"("@templates/enemies/BossLadybird")", R"("@templates/enemies/Ladybird")"}}, queen},
        {{{"scenes/Garden.json", R"("Swarm", "Spawners",)", R"("Swarm",)"}},
         R"(data/MissionDataCollection.json: _collection[1]: _enemyID: no spawner of scenes/Garden.json brings )"
         R"("aphid" into play; )" +
             unlisted},
        {{{missions, "",
           fmt::format(R"({{"type": "DataCollection", "_collection": [{{"type": "BittingMission", {}}}]}})", mission)},
          {spawners, noSpawner, disabled}},
         "data/MissionDataCollection.json: _collection[0]: type: BittingMission: no spawner of scenes/Garden.json "
         "brings an enemy into play; " +
             unlisted},
        {{{missions, "",
           fmt::format(R"({{"type": "DataCollection", "_collection": [{{"type": "KillEnemiesMission", )"
                       R"("_enemyID": "Any", {}}}]}})",
                       mission)},
          {spawners, noSpawner, disabled}},
         "data/MissionDataCollection.json: _collection[0]: _enemyID: no spawner of scenes/Garden.json brings an "
         "enemy into play; " +
             unlisted},
        // Every area opens, at a player level that there is, and is the only one of its kind.
        {{{"templates/level/Areas.json", R"("_areaType": "Area5", "_unlockLevel": 13)",
           R"("_areaType": "Area5", "_unlockLevel": 16)"}},
         area + "._unlockLevel: expected a player level of at most 15, the last of "
                "data/progression/ProgressDataConfig.json, found 16"},
        {{{"templates/level/Areas.json", R"(, "OldStump"])", "]"}},
         area + ": is in the _areaHandlers of no AreaManager that the level's _initItems start, so it never opens"},
        {{{"templates/level/Areas.json", R"("_areaType": "Area5")", R"("_areaType": "Area4")"}},
         area + "._areaType: Area4 is the area of scenes/Garden.json: Areas (extends templates/level/Areas)/"
                "LeafLitter (extends templates/level/GatedArea) too"},
        // A screen closes itself by its own name, which is its key.
        {{{"resources/UIMainConfig.json", R"("templates/ui/screens/MergeScreen")",
           R"("templates/ui/screens/SettingScreen")"}},
         R"(resources/UIMainConfig.json: _screenItems[1]: _screenTemplate: expected the screen "MergeScreen" of its )"
         R"(key, found templates/ui/screens/SettingScreen.json, the screen "SettingScreen")"},
        // What a mission has the swarm pick up or bring home is what it can carry home: meat from the bodies that it
        // chews, and for a new player's first mission the level's batch.
        {{{missions, R"("TargetCount": 8, "_deliverable": "Meat")", R"("TargetCount": 8, "_deliverable": "DNA")"}},
         "data/MissionDataCollection.json: _collection[5]: _deliverable: expected Meat, what the swarm can carry "
         "home in scenes/Garden.json, found DNA"},
        {{{missions, R"("TargetCount": 30, "_resourceType": "Meat")", R"("TargetCount": 30, "_resourceType": "XP")"}},
         "data/MissionDataCollection.json: _collection[31]: _resourceType: expected Meat, what the swarm can carry "
         "home in scenes/Garden.json, found XP"},
        {{{missions, R"("_resourceType": "Meat", "_deliverable": "Meat")",
           R"("_resourceType": "DNA", "_deliverable": "Meat")"}},
         "data/MissionDataCollection.json: _collection[0]: _resourceType: expected Meat, what the swarm can carry "
         "home in scenes/Garden.json, found DNA"},
        {{{"resources/LootMeatController.json", "@templates/items/Meat", "@templates/items/Dna"}},
         "data/MissionDataCollection.json: _collection[5]: _deliverable: expected DNA, what the swarm can carry home "
         "in scenes/Garden.json, found Meat"},
        // The leader moves.
        {{{"data/progression/LeaderUpgradeDataCollection.json", R"("BaseValue": 3.2)", R"("BaseValue": 0)"}},
         "data/progression/LeaderUpgradeDataCollection.json: _collection[2]: BaseValue: expected above 0 for "
         "MoveSpeed, or the leader cannot move, found 0"},
        {{{leaderStats, "", withoutSpeed.dump()}},
         "data/progression/LeaderUpgradeDataCollection.json: _collection: expected a table of MoveSpeed, without which "
         "the leader cannot move"},

        // Balance, and what the readers take: slow or hard, but played.
        {{{"data/progression/LeaderUpgradeDataCollection.json", R"("CurrencyAmount": 5})",
           R"("CurrencyAmount": 2000000000})"}},
         ""},
        {{{"data/enemies/BossLadybird.json", R"("MaxHealth": 2000)", R"("MaxHealth": 10000000)"}}, ""},
        {{{"data/swarm/CameraData.json", R"("DefaultZoom": 9.45)", R"("DefaultZoom": 0)"}}, ""},
        {{{"templates/level/Areas.json", R"("_areaType": "Area5", "_unlockLevel": 13)",
           R"("_areaType": "Area5", "_unlockLevel": 15)"}},
         ""},
        {{{spawners, R"("@templates/enemies/Aphid", "maxCount": 1)", R"("@templates/enemies/Aphid", "maxCount": 0)"}},
         ""},
        {{{"templates/level/Areas.json", R"("_areaType": "Area0", "_unlockLevel": 1)",
           R"("_areaType": "Area0", "_unlockLevel": 1, "_rewardInfo": {"Resource": 2, "RewardCount": 5})"}},
         ""},
        {{{"templates/level/FirstLoot.json", R"("Meat1", "extends": "templates/items/Meat")",
           R"("Meat1", "extends": "templates/items/Dna")"}},
         ""},
    };
    for (const auto& [edits, reason] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", edits[0].file, edits[0].edited));
        RestartApplication();
        std::map<std::string, std::string> originals;
        for (const auto& [file, shipped, edited] : edits) {
            // Keeps one shipped text for each file, so a file that is edited twice is put back
            // once, and to its shipped state rather than to that after the first edit.
            originals.try_emplace(file, Engine::Files::Read(Engine::Folders::Content("mandible") / file));
            // Read from the test's own folder and not from the shipped content, so that a second
            // edit of the same file builds on the first instead of undoing it.
            std::string text = Engine::Files::Read(ContentFolder() / file);
            ASSERT_NE(text.find(shipped), std::string::npos);
            WriteContent(file, shipped.empty() ? edited : text.replace(text.find(shipped), shipped.size(), edited));
        }
        if (reason.empty()) {
            // An empty reason turns the case round: the level must be reached, and without a
            // single error on the way. An error that the game survives would fail the case too.
            EXPECT_NO_THROW(LaunchToLevel());
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        } else {
            Managements::Core::Game::Launch();
            EXPECT_TRUE(StepUntil([this] { return App().IsQuitRequested(); }, 5));
            EXPECT_NE(App().ExitStatus(), 0);
            EXPECT_FALSE(Engine::SceneManager::Get().FindScene("Garden")) << "no level may run";
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("The game cannot start: "), HasSubstr(reason))));
        }
        // Runs after both branches, so that the next case finds the shipped files apart from its
        // own edits.
        for (const auto& [file, original] : originals) WriteContent(file, original);
    }
}

// Reads single files without starting the game, so that both sides of a bound can be tried
// quickly: a ScaleFactor of 0.29 is refused and 0.3 is taken. Missing fields are tried as well as
// wrong ones, as with an enemy that has an ID but no MaxHealth.
TEST_F(StartupTest, EveryNumberThatTheGameCountsOrSizesByKeepsToItsBoundsAndOddPlayableOnesAreTaken) {
    // The object is left open, and a case adds its own fields and the closing brace. What it does
    // not mention comes from the shipped Ladybird, so a refusal can only be about the fields in
    // the case.
    const std::string enemy = R"({"extends": "data/enemies/Ladybird", )";
    const std::string pools = R"({"type": "PoolManagerConfig", )";
    const struct {
        std::string json;
        std::string refusal;  ///< After the file's name; empty if the content is taken.
    } cases[] = {
        {enemy + R"("ID": ""})", "ID: expected a text that is not empty"},
        {R"({"extends": "data/enemies/Prey"})", R"("ID" is missing: expected a text that is not empty)"},
        {R"({"extends": "data/enemies/Prey", "ID": "weevil"})", R"("MaxHealth" is missing: expected a number from 1)"},
        {enemy + R"("MaxHealth": 10000001})", "MaxHealth: expected a number from 1 to 10000000, found 10000001"},
        {enemy + R"("AttackDamage": -1})", "AttackDamage: expected a number from 0 to 10000000, found -1"},
        {enemy + R"("AttackDelay": -0.1})", "AttackDelay: expected a number of at least 0, found -0.1"},
        {enemy + R"("attackRadius": -1})", "attackRadius: expected a number from 0 to 50"},
        {enemy + R"("detectionRadius": 51})", "detectionRadius: expected a number from 0 to 50"},
        {enemy + R"("chaseEscapeRadius": -1})", "chaseEscapeRadius: expected a number from 0 to 50"},
        {enemy + R"("moveRadius": -1})", "moveRadius: expected a number from 0 to 50"},
        // With every enemy of 3.5 or 4, the first area's queen held the nest against the first mission.
        {enemy + R"("ScaleFactor": 3.5})", "ScaleFactor: expected a number from 0.3 to 3, found 3.5"},
        // Every enemy of 0.1 lay dead too small to be chewed; at 20, the largest shoved the leader off the garden.
        {enemy + R"("ScaleFactor": 0.29})", "ScaleFactor: expected a number from 0.3 to 3, found 0.29"},
        {enemy + R"("ScaleFactor": 20})", "ScaleFactor: expected a number from 0.3 to 3, found 20"},
        {enemy + R"("MoveSpeed": -1})", "MoveSpeed: expected a number of at least 0"},
        {enemy + R"("ChaseEscapeSpeed": -1})", "ChaseEscapeSpeed: expected a number of at least 0"},
        {enemy + R"("RestTime": -1})", "RestTime: expected a number of at least 0"},
        {enemy + R"("RotationSpeed": -1})", "RotationSpeed: expected a number of at least 0"},
        {enemy + R"("XpReward": -1})", "XpReward: expected a number of at least 0"},
        {enemy + R"("DnaReward": -1})", "DnaReward: expected a number of at least 0"},
        {enemy + R"("DamagePoints": -1})", "DamagePoints: expected a number of at least 0"},
        {enemy + R"("MeatCount": 501})", "MeatCount: expected a number from 0 to 500"},
        // Odd, but played: a sitting, harmless, tiny or huge enemy.
        {enemy + R"("MaxHealth": 1, "AttackDelay": 0, "AttackDamage": 0, "MoveSpeed": 0, "ChaseEscapeSpeed": 0,
            "RestTime": 0, "RotationSpeed": 0, "detectionRadius": 0, "DamagePoints": 0, "XpReward": 0, "MeatCount": 0,
            "ScaleFactor": 0.3})",
         ""},
        {enemy + R"("MaxHealth": 10000000, "ScaleFactor": 3, "attackRadius": 50})", ""},

        {R"({"type": "SwarmData", "Level": 1, "Count": 3, "Health": 0})", "Health: expected a number of at least 1"},
        // The leader used to fall through the ground below a size of about 0.01.
        {R"({"type": "SwarmData", "Level": 1, "Count": 3, "Health": 1, "SwarmSizeMulti": 0})",
         "SwarmSizeMulti: expected a number from 0.05 to 3, found 0"},
        {R"({"type": "SwarmData", "Level": 1, "Count": 3, "Health": 1, "SwarmSizeMulti": 3.5})",
         "SwarmSizeMulti: expected a number from 0.05 to 3, found 3.5"},
        {R"({"type": "SwarmData", "Level": 1, "Count": 1000, "Health": 1, "SwarmSizeMulti": 0.05})", ""},
        {R"({"type": "SwarmData", "Level": 1, "Count": 3})", R"("Health" is missing)"},
        {R"({"type": "ProgressDataConfig", "_levelValues": [{"RewardInfo": {"Resource": "DNA", "RewardCount": -1}}]})",
         "_levelValues[0].RewardInfo.RewardCount: expected a number of at least 0"},

        {pools + R"("_objectPoolData": [{"_poolCount": 10001, "_template": "templates/effects/GateDust"}]})",
         "_objectPoolData[0]._poolCount: expected a number from 0 to 10000"},
        {pools + R"("_componentPoolData": [{"_poolCount": -1}]})", "_componentPoolData[0]._poolCount: expected"},
        {pools + R"("_behaviorPoolData": [{"_poolCount": -1}]})", "_behaviorPoolData[0]._poolCount: expected"},
        {pools + R"("_classPoolData": [{"_poolCount": 10001}]})", "_classPoolData[0]._poolCount: expected"},
        {pools + R"("_objectPoolData": [{"_poolCount": 0, "_template": "templates/effects/GateDust"}]})", ""},

        // Templates: the path in the file leads to the field.
        {R"({"name": "T", "components": {"ParticleSystem": {"emitters": [{"burst": -1}]}}})",
         "T: components.ParticleSystem.emitters[0].burst: expected a number from 0 to 10000"},
        {R"({"name": "T", "components": {"ParticleSystem": {"emitters": [{"rate": 10001}]}}})",
         "T: components.ParticleSystem.emitters[0].rate: expected a number from 0 to 10000"},
        {R"({"name": "T", "components": {"NpcHealth": {"_regenValuePerSec": -1}}})",
         "T: components.NpcHealth._regenValuePerSec: expected a number of at least 0"},
        {R"({"name": "T", "components": {"NpcHealth": {"_regenPercentPerSec": -0.01}}})",
         "T: components.NpcHealth._regenPercentPerSec: expected a number of at least 0"},
        {R"({"name": "T", "components": {"NavMeshSurface": {"cellSize": 0.04}}})",
         "T: components.NavMeshSurface.cellSize: expected a number from 0.05 to 1, found 0.04"},
        {R"({"name": "T", "components": {"NavMeshSurface": {"cellSize": 1.01}}})",
         "T: components.NavMeshSurface.cellSize: expected a number from 0.05 to 1, found 1.01"},
        {R"({"name": "T", "components": {"NavMeshSurface": {"agentRadius": 2.01}}})",
         "T: components.NavMeshSurface.agentRadius: expected a number from 0 to 2, found 2.01"},
        {R"({"name": "T", "components": {"NavMeshSurface": {"cellSize": 0.05, "agentRadius": 0}}})", ""},
    };
    // Gives each case a file of its own, data/checks/Case1, Case2 and so on, so that no case can
    // be answered with what was read for another.
    int count = 0;
    const auto check = [&](const std::string& json, const std::string& refusal) {
        const std::string name = fmt::format("data/checks/Case{}", ++count);
        SCOPED_TRACE(json);
        WriteContent(name + ".json", json);
        // Kept as a callable because the matcher has to call it to see what it throws; a plain
        // call would throw before the matcher could look.
        const auto read = [&] { return Engine::Resources::Read<Object>(name); };
        if (refusal.empty()) {
            EXPECT_TRUE(read());
        } else {
            // Fixes the file and the path of the field at the very start of the message and leaves
            // its end open, so a refusal in the table may stop before "found", or even at
            // "expected".
            EXPECT_THAT(read, testing::ThrowsMessage<Engine::ContentError>(StartsWith(name + ".json: " + refusal)));
        }
    };
    for (const auto& [json, refusal] : cases) check(json, refusal);

    // Every kind of mission counts to its own target, and a reward of any kind is paid, never taken.
    for (const char* kind : {"BittingMission", "CollectMission", "CollectDeliverMissionTutorial", "DeliverMission",
                             "GetResourceMission", "KillEnemiesMission", "MergeLevelUpMission", "ReachLevelMission",
                             "SwarmMergeCountMission", "UpgradeStatMission"}) {
        // Doubled braces are how fmt writes a single one, so DeliverMission gives {"type":
        // "DeliverMission", "TargetCount": 0}. Ten kinds with four files each make forty checks,
        // whose numbers go on from those of the table.
        check(fmt::format(R"({{"type": "{}", "TargetCount": 0}})", kind),
              "TargetCount: expected a number from 1 to 1000, found 0");
        check(fmt::format(R"({{"type": "{}"}})", kind),
              R"("TargetCount" is missing: expected a number from 1 to 1000)");
        check(fmt::format(R"({{"type": "{}", "TargetCount": 1, "_rewardInfo": {{"RewardCount": -1}}}})", kind),
              "_rewardInfo.RewardCount: expected a number of at least 0, found -1");
        // Nought is the lowest reward that is taken, so a mission may pay nothing but cannot take
        // anything away.
        check(fmt::format(R"({{"type": "{}", "TargetCount": 1, "_rewardInfo": {{"RewardCount": 0}}}})", kind), "");
    }
}

// Builds a LevelStartup on a bare scene object, with a provider in which nothing has been
// registered. Initialize must still pass, and Setup has to throw with a message that says what is
// absent.
TEST_F(StartupTest, ALevelWithoutAScreenStackRefusesToStartRatherThanHalfStarting) {
    Korvane::DependencyInjection::Core::ServiceProvider services(1);
    auto& level = SceneObject::Create("Level").AddComponent<Managements::Core::LevelStartup>();
    level.Initialize(services);
    bool isDone = false;
    EXPECT_THAT(
        [&] {
            level.Setup({&level, [&](Services::Abstraction::ILevel&) { isDone = true; }});
        },
        testing::ThrowsMessage<Engine::NullReferenceError>(HasSubstr("has no screen stack")));
    // The callback would tell the caller that the level is set up, so a Setup that throws must not
    // have called it.
    EXPECT_FALSE(isDone);
}

// Uses a new key for each occasion, the interval, the loss of focus and the quit, so that what an
// earlier save has written cannot count for a later one.
TEST_F(StartupTest, SavesOnTheIntervalOnLosingFocusAndOnQuitting) {
    LaunchToLevel();
    Service<IStorage>().SetValue("timed", 1);
    // Two looks frame the interval: 14 seconds after the change nothing has been written, and at
    // 14 + 2 = 16 seconds it has. An interval that no longer ends between them needs new numbers
    // here.
    StepSeconds(14);
    EXPECT_THAT(SavedDatabase(), Not(HasSubstr("timed")));
    StepSeconds(2);
    EXPECT_THAT(SavedDatabase(), HasSubstr("timed"));

    Service<IStorage>().SetValue("unfocused", 2);
    // No frame is stepped after this, so the write has to be finished when SetFocus returns.
    App().SetFocus(false);
    EXPECT_THAT(SavedDatabase(), HasSubstr("unfocused"));

    Service<IStorage>().SetValue("quit", 3);
    // Restarting ends the running game, which has to save on its way out. The next game reads the
    // value back, and as the fallback 0 differs from 3, a lost save cannot pass.
    RestartApplication();
    LaunchToLevel();
    EXPECT_EQ(Service<IStorage>().GetValue("quit", 0), 3);
}

// Pins the complete order in which thirty services are made, not only the pairs that depend on
// each other. A new dependency can move a service, and the list then has to follow, as long as
// each still comes after what it needs: StorageSystem, for one, stands behind DefaultJsonHandler,
// FileHandler and MainConfiguration.
TEST_F(StartupTest, EachServiceIsMadeAfterWhatItNeeds) {
    using namespace Korvane::AnalyticDomain::Abstraction;
    using namespace Korvane::PoolDomain::Abstraction;
    using namespace Korvane::ResourceDomain::Abstraction;
    using namespace Korvane::StorageDomain::Abstraction;
    using namespace Korvane::UIDomain::Abstraction;
    using namespace Services::Abstraction;
    using namespace Services::Abstraction::Swarm;
    using Korvane::EngagementDomain::Abstraction::IEngagement;
    using Services::Core::Notification::INotificationService;
    using Systems::EngagementDomain::Runtime::Abstraction::INotificationHandler;

    std::vector<std::string> made;
    {
        // Has to exist before the launch, whose allocations it records, and must still be alive
        // when the places are looked up. The block ends it before the comparison.
        const AllocationRecorder recorder;
        LaunchToLevel();
        made =
            InOrderOfMaking<IEvent, IUpgradeService, IUpdateTask, Managements::Core::Level::LevelManager, IAnalytic,
                            IPool, IBehaviorInitializer<std::string>, IVariableDatabase, IStorageSerializationHandler,
                            IStorage, IStorageConfig, IPersistDataHandler, IScreenStack, ISwarmService, IAppService,
                            ILevelService, ILevelFactory, IUserInterfaceService, ILogService, ICurrencyService,
                            IToastService, IProgressService, IMissionService, ILocationService, INotificationService,
                            ISwarmUpgradeService, ISettingService, Vibrate::IVibrationService, INotificationHandler,
                            IEngagement>(recorder);
    }
    EXPECT_THAT(made, ElementsAre("EventSystem", "DefaultJsonHandler", "FileHandler", "MainConfiguration",
                                  "StorageSystem", "UpgradeService", "TaskSystem", "LevelFactory", "AnalyticSystem",
                                  "LevelService", "LevelManager", "CompondInitializer", "PoolSystem", "ResourceSystem",
                                  "NewUISystem", "SwarmUpgradeService", "SwarmService", "AppService",
                                  "UserInterfaceService", "LogService", "CurrencyService", "ToastService",
                                  "ProgressService", "MissionService", "LocationService", "AndroidNotificationHandler",
                                  "EngagementSystem", "NotificationService", "SettingService", "VibrationService"));
}

// Checks the container from two sides: several abstractions may lead to one object, and some
// services are components that stand in the scene. The casts to concrete classes show which object
// it is, and not only that the abstractions agree.
TEST_F(StartupTest, OneObjectServesEachClassAndTheSceneLendsItsOwnComponents) {
    using namespace Korvane::ResourceDomain::Abstraction;
    using namespace Korvane::StorageDomain::Abstraction;
    using namespace Korvane::UIDomain::Abstraction;
    using namespace Korvane::AnalyticDomain::Abstraction;
    using Managements::Audio::AudioManager;
    using Managements::Core::UserInterface::UIManager;
    using Services::Abstraction::Audio::IAudioEffect;

    LaunchToLevel();
    Object* tasks = OneServiceFor<IUpdateTask, ITaskRunner, ITimerTask>();
    EXPECT_EQ(Cast<Component>(tasks)->GetSceneObject().Name(), "TaskSystem");
    EXPECT_NE(Cast<Korvane::TaskDomain::Core::TaskSystem>(tasks), nullptr);
    EXPECT_NE(Cast<Korvane::ResourceDomain::Core::ResourceSystem>(
                  OneServiceFor<IVariableDatabase, IContentDatabase, ISpriteDatabase>()),
              nullptr);
    EXPECT_NE(Cast<Korvane::StorageDomain::Core::StorageSystem>(OneServiceFor<IStorage, IStorageOperation>()), nullptr);
    EXPECT_NE(Cast<Systems::NewUISystem>(OneServiceFor<IScreenStack, IToast, IAspectRatio, IUIOperation>()), nullptr);
    EXPECT_NE(
        Cast<Managements::Core::MainConfiguration>(OneServiceFor<IStorageConfig, IAnalyticConfig, IResourceConfig>()),
        nullptr);
    EXPECT_NE(Provider().GetService<Korvane::EngagementDomain::Abstraction::IEngagement>(), nullptr);

    const auto* ui = OneServiceFor<Managements::Core::UserInterface::UIManager, IUIEventHandler>();
    ASSERT_NE(ui, nullptr);
    // It is not enough that the two abstractions agree. The service must be the very component
    // that stands in the scene, not a second UIManager.
    EXPECT_EQ(ui, Cast<Object>(Engine::SceneManager::Get().FindComponent<UIManager>().Get()));
    // The audio manager is offered under its abstraction only: asking for the class gives null,
    // while the abstraction gives the component in the scene.
    EXPECT_EQ(Provider().GetService<AudioManager>(), nullptr);
    ASSERT_NE(Provider().GetService<IAudioEffect>(), nullptr);
    EXPECT_EQ(Cast<Object>(Provider().GetService<IAudioEffect>()),
              Cast<Object>(Engine::SceneManager::Get().FindComponent<AudioManager>().Get()));
    // An abstraction without a service resolves to null and does not throw, so code that asks for
    // this one has to be ready for null.
    EXPECT_EQ(Provider().GetService<ICryptographyHandler>(), nullptr);
}

// Works on a log of its own, so no launch is needed. The same kind of call is made three times,
// before the tag is enabled, while it is, and after it has been disabled, and only the second may
// arrive.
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
    // Answers with itself whatever type is asked for, so that the level service, which gets this
    // object as its provider, finds its storage here too.
    Object* GetService(const TypeInfo&) override { return this; }
    std::string StorageRoot() const override { return {}; }
    // The task stays open until the test completes the source behind it, so whoever waits for it
    // cannot go on before the test allows it.
    Task<> WaitForLoading() override { return reads.GetTask(); }
    void LoadModel(const ModelRequest&, ModelReceiver) override {}
    std::any LoadModelAsTask(const ModelRequest&, const ModelPromise&) override { return {}; }
    StorageValue ReadValue(const std::string&, const StorageValue& fallback) override { return fallback; }
    void WriteValue(const std::string&, const StorageValue&) override {}
    void EraseValue(const std::string&, const StorageValue&) override {}

    Engine::TaskSource<> reads;
};

// Both the level and the factory that hands it out, so a single object shows when a level is
// started. It notes the bare phases, without a name.
struct Yard final : Object, Services::Abstraction::ILevel, Services::Abstraction::ILevelFactory {
    // Hands over the level within the call, so that a delay before the first step can only come
    // from the wait for the storage.
    void CreateLevel(const std::string&, Action<ILevel&> onDone) override { onDone(*this); }
    const std::string& LevelName() const override { return name; }
    bool IsOnlineLevel() const override { return false; }
    bool IsCloseByLoading() const override { return true; }
    void Initialize(IServiceProvider&) override { steps.push_back("initialize"); }
    // Leaves its receiver uncalled, so this level never reports that it is set up; the test only
    // asks whether the phase was reached.
    void Setup(Action<ILevel&>) override { steps.push_back("setup"); }
    void Close() override {}
    void LevelUpdate() override {}

    std::string name = "Yard";
};

TEST_F(StartupTest, ALevelStartsOnlyOnceTheModelsAskedForSoFarAreIn) {
    SlowStorage storage;
    Yard yard;
    Korvane::EventDomain::Core::EventSystem bus;
    // Gets references and a pointer to the three objects above. They are declared first and so are
    // destroyed after the service.
    Services::Core::Level::LevelService levels(storage, yard, &bus, nullptr);
    steps.clear();

    levels.LoadLevel("Yard");
    StepFrames(3);
    // Three frames have passed with the read still open, so a service that merely puts its start
    // off by a frame would be caught here.
    EXPECT_THAT(steps, testing::IsEmpty());
    storage.reads.SetResult();
    // Gives what waits for the storage a frame in which to go on. Both phases have to follow
    // within it, in this order.
    StepFrames();
    EXPECT_THAT(steps, ElementsAre("initialize", "setup"));
}

// Tries a font that is absent, one that holds other text, and one that is empty. The empty one
// must be told apart from the absent one: the file is there, so it is refused as not being a
// TrueType font.
TEST_F(StartupTest, AMissingOrDamagedFontEndsTheStartNamingItsFile) {
    const std::string font = "fonts/Quicksand-Bold.ttf";
    const struct {
        // Kept as a function, because the damage may only be done after the restart in the loop,
        // and building the table must not touch a file.
        std::function<void()> damage;
        std::string reason;
    } cases[] = {
        {[&] { std::filesystem::remove(ContentFolder() / font); }, font + " is missing"},
        {[&] { WriteContent(font, "not a font"); }, font + ": not a TrueType font"},
        {[&] { WriteContent(font, ""); }, font + ": not a TrueType font"},
    };
    for (const auto& [damage, reason] : cases) {
        SCOPED_TRACE(reason);
        RestartApplication();
        damage();
        Managements::Core::Game::Launch();
        EXPECT_TRUE(StepUntil([this] { return App().IsQuitRequested(); }, 5));
        EXPECT_NE(App().ExitStatus(), 0);
        EXPECT_FALSE(Engine::SceneManager::Get().FindScene("Garden")) << "no level may run";
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("The game cannot start: "), HasSubstr(reason))));
        // The path has to be free, as create_symlink fails when something is there. Removing a
        // file that is already gone, as after the first case, only returns false.
        std::filesystem::remove(ContentFolder() / font);
        std::filesystem::create_symlink(Engine::Folders::Content("mandible") / font, ContentFolder() / font);
    }
}

// Rank 13 is one above 12, the highest in the content's table. A running game writes the save
// itself, so what is wrong is not the form of the file but a rank that the content cannot serve.
TEST_F(StartupTest, ASaveOfARankAboveTheContentsTableEndsTheStartNamingTheSaveTheRankAndTheTable) {
    Launch();
    Service<Services::Abstraction::Swarm::ISwarmService>().SaveAntAtGrid("grid1", 13);
    // Quitting writes the ant to disk, where the next launch finds it.
    RestartApplication();
    Managements::Core::Game::Launch();
    EXPECT_TRUE(StepUntil([this] { return App().IsQuitRequested(); }, 5));
    EXPECT_NE(App().ExitStatus(), 0);
    // Compared as a whole and not in part, so the path of the save, the rank, the table and its
    // highest rank all have to read just as they do here.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(fmt::format("The game cannot start: the save {} holds an ant of rank 13, above "
                                        "LeaderSwarmDataCollection, whose highest is 12",
                                        (DataFolder() / "0_Storage/MeDm.bin").string())));
}

// Plays forty seconds with a value at the end of its range and checks that nothing sinks or
// strays: the leader keeps its height, and the places that enemies head for lie on the ground. A
// value that the check of the content accepts has to be playable as well.
TEST_F(StartupTest, ValuesAtTheEndsOfTheirBoundsPlayTheLeaderStandingOnItsGroundAndEveryEnemyFindingItsOwn) {
    const struct {
        std::string file;
        std::string field;  ///< Every value of it in the file is replaced.
        // Set into the file as plain text, so it can carry further fields behind the number, as
        // the first case does with two radii. A field added this way must not be in the file
        // already.
        std::string value;
    } cases[] = {
        // A territory that stretches past the ground used to warn that there is none near, at every step.
        {"data/enemies/Aphid.json", "ScaleFactor", "3, \"moveRadius\": 50, \"chaseEscapeRadius\": 50"},
        {"data/enemies/Aphid.json", "ScaleFactor", "0.3"},
        {"data/progression/LeaderSwarmDataCollection.json", "SwarmSizeMulti", "0.05"},
        {"data/progression/LeaderSwarmDataCollection.json", "SwarmSizeMulti", "3"},
        {"data/progression/FollowerSwarmDataCollection.json", "SwarmSizeMulti", "0.05"},
        {"data/progression/FollowerSwarmDataCollection.json", "SwarmSizeMulti", "3"},
    };
    // Asks for a point of the navigation mesh within 0.5 of the given one; if there is none, the
    // result is empty.
    const auto hasGround = [](const Vec3& point) { return Engine::NavMesh::SamplePosition(point, 0.5f).has_value(); };
    for (const auto& [file, field, value] : cases) {
        SCOPED_TRACE(fmt::format("{}: {} {}", file, field, value));
        RestartApplication();
        const std::string original = Engine::Files::Read(Engine::Folders::Content("mandible") / file);
        // Matches the field with its number, made of digits and dots: "ScaleFactor": 0.85 is taken
        // whole. A negative number would not be matched, and one with an exponent only up to its
        // "e".
        const std::regex shipped(fmt::format(R"("{}": [0-9.]+)", field));
        // Without this, a field that is no longer in the file would leave it unchanged, and the
        // case would pass on the shipped values.
        ASSERT_TRUE(std::regex_search(original, shipped));
        WriteContent(file, std::regex_replace(original, shipped, fmt::format(R"("{}": {})", field, value)));
        Launch();
        const Transform& leader = *Service<Services::Abstraction::ILocationService>().PlayerTransform();
        const float height = leader.Position().y;
        StepSeconds(40);

        EXPECT_NEAR(leader.Position().y, height, 0.1f);
        EXPECT_TRUE(hasGround(leader.Position()));
        const auto enemies = Playtest::All<Managements::Gameplay::Enemy::EnemyController>();
        // Without an enemy the loop below would check nothing and pass.
        EXPECT_FALSE(enemies.empty());
        // Tests the place that an enemy heads for and not where it stands, since a territory wider
        // than the ground could yield a target beyond its edge.
        for (const auto& enemy : enemies) EXPECT_TRUE(hasGround(enemy->TargetPosition())) << enemy->Name();
        // Covers the whole forty seconds, while the checks above see only their end.
        EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("No ground"))));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        WriteContent(file, original);
    }
}

}  // namespace
