#include "startup/ContentCheck.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TreeSearch.h"
#include "engine/core/Codec.h"
#include "frame/common/ResourceKeys.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/missions/ScreenMissions.h"
#include "gameplay/missions/WorldMissions.h"
#include "gameplay/progression/GridData.h"
#include "gameplay/progression/ProgressDataConfig.h"
#include "gameplay/progression/SwarmData.h"
#include "gameplay/progression/SwarmUpgradeData.h"
#include "gameplay/swarm/camera/CameraData.h"
#include "gameplay/world/CollectableBatch.h"
#include "gameplay/world/LootMeatController.h"
#include "resources/database/DataCollection.h"
#include "resources/database/ResourceData.h"
#include "services/notifications/NotificationViewData.h"
#include "startup/levels/LevelConfigData.h"
#include "ui/screens/hud/MainMenuScreen.h"
#include "ui/screens/merge/GridItem.h"
#include "ui/screens/merge/MergeScreen.h"
#include "ui/screens/rankup/RankUpScreen.h"
#include "ui/screens/settings/SettingScreen.h"
#include "ui/screens/upgrade/SwarmUpgradeScreen.h"
#include "ui/screenstack/UIMainConfig.h"

namespace Managements::Core {

namespace {

namespace VariableKey = Common::ResourceKey::VariableKey;
namespace Mission = Services::Data::Mission;
using Engine::ContentError;
using Engine::Resources;
using Korvane::ResourceDomain::Data::DataCollection;
using Korvane::ResourceDomain::Data::ResourceData;
using Korvane::UIDomain::Data::UIMainConfig;
using Services::Data::AntStat::SwarmData;
using Services::Data::Grid::GridData;
using Services::Data::Swarm::SwarmUpgradeData;

/// What code opens by its key, some only deep into play, as the rank-up screen at the first new rank.
constexpr std::string_view OPENED_SCREENS[] = {
    UI::Screen::HUD::MainMenuScreen::SCREEN_NAME, UI::Screen::Merge::MergeScreen::SCREEN_NAME,
    UI::Screen::Upgrade::SwarmUpgradeScreen::SCREEN_NAME, UI::Screen::SettingScreen::SCREEN_NAME,
    UI::Screen::RankUpScreen::SCREEN_NAME};

/// A mission that counts every kind of enemy names this one.
constexpr std::string_view ANY_ENEMY = "Any";

/// Where the kinds of enemy have their numbers, each extending its category's.
constexpr std::string_view ENEMIES_FOLDER = "data/enemies";

/// As the reading of a field refuses it: "data/MissionDataCollection.json: _collection[2]: _enemyID: ...".
[[noreturn]] void Refuse(const Object& loaded, std::string_view place, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}: {}", Resources::FileOf(loaded), place, problem));
}

std::string Row(std::size_t index) { return fmt::format("_collection[{}]", index); }

/// A resource that is paid or counted must be one.
void CheckResource(EResource resource, const Object& loaded, std::string_view place, std::string_view field) {
    if (resource != EResource::None) return;
    Refuse(loaded, place, fmt::format("{}: expected XP, Meat or DNA, found None", field));
}

/// An object of a level's scene, as its unfolded text has it.
struct SceneNode {
    const Engine::Json* json = nullptr;
    const SceneNode* parent = nullptr;
    std::vector<const SceneNode*> children;
    std::string name;
    std::string place;  ///< As the reading of the scene names it: "scenes/Garden.json: Spawners (extends ...)/Aphid1".
    bool isActive = true;  ///< It, and each object above it.
};

/// The key of the object's first component of that class, or empty.
std::string ComponentKey(const SceneNode& node, std::string_view component) {
    const Engine::Json& json = *node.json;
    if (!json.contains("components") || !json["components"].is_object()) return {};
    for (const auto& [key, fields] : json["components"].items()) {
        if (fields.is_object() && std::string_view(key).substr(0, key.find('#')) == component) return key;
    }
    return {};
}

/// A component's fields as they are written, each read as the scene's reading reads it, and refused naming its place:
/// "scenes/Garden.json: Spawners/Aphid1: components.EnemyManager.areaMask: expected one of ...".
class ComponentFields {
public:
    ComponentFields(const SceneNode& node, const std::string& key)
        : _context(node.place, true),
          _object(*node.json, _context),
          _components(_object.Member("components")),
          _fields(_components.Member(key)) {}
    ComponentFields(const ComponentFields&) = delete;
    ComponentFields& operator=(const ComponentFields&) = delete;

    const Engine::JsonReader& operator*() const { return _fields; }
    const Engine::JsonReader* operator->() const { return &_fields; }

    /// The field's value, or what the class leaves in it when it is not written.
    template <class T>
    T Read(std::string_view field, T unwritten) const {
        if (_fields.Has(field)) Engine::Codec<T>::Read(_fields.Member(field), unwritten);
        return unwritten;
    }
    std::string PlaceOf(std::string_view field) const { return fmt::format("{}.{}", _fields.Place(), field); }

private:
    Engine::ReadContext _context;
    Engine::JsonReader _object;
    Engine::JsonReader _components;
    Engine::JsonReader _fields;
};

/// The objects of a scene, read as unfolded text before it is built, and found by reference as its reading finds them.
class SceneText {
public:
    explicit SceneText(const std::string& file) : _document(Engine::ContentDocument::Read(file)) {
        if (!_document.contains("children") || !_document["children"].is_array()) return;
        for (const Engine::Json& root : _document["children"]) {
            if (const SceneNode* node = Add(root, nullptr, file + ": ")) _roots.push_back(node);
        }
    }

    const std::vector<const SceneNode*>& Roots() const { return _roots; }
    const std::deque<SceneNode>& Nodes() const { return _nodes; }

    /// The object that a reference written on `from` names, as the scene's reading finds it; null if none does, or
    /// none alone, which the reading refuses itself.
    const SceneNode* Find(const SceneNode& from, std::string_view reference) const {
        return Engine::TreeSearch::Find(from, reference, *this, [](std::ptrdiff_t, std::string_view) {});
    }

    static const std::vector<const SceneNode*>& Children(const SceneNode& node) { return node.children; }
    static const SceneNode* Parent(const SceneNode& node) { return node.parent; }
    static std::string_view Name(const SceneNode& node) { return node.name; }

    /// The objects that a list of references on `from` names, those that are in the scene.
    std::vector<const SceneNode*> FindAll(const SceneNode& from, const Engine::JsonReader& references) const {
        std::vector<const SceneNode*> found;
        if (!references.IsArray()) return found;
        for (std::size_t i = 0; i < references.Size(); ++i) {
            const Engine::JsonReader reference = references[i];
            if (reference.IsNull()) continue;
            if (const SceneNode* node = Find(from, reference.Text())) found.push_back(node);
        }
        return found;
    }

private:
    const SceneNode* Add(const Engine::Json& object, const SceneNode* parent, const std::string& above) {
        if (!object.is_object()) return nullptr;
        Engine::ReadContext context(above + "?", true);
        const Engine::JsonReader json(object, context);
        SceneNode& node = _nodes.emplace_back();
        node.json = &object;
        node.parent = parent;
        node.name = json.Member("name").Text();
        node.place = above + node.name;
        if (json.Has("extends")) node.place += fmt::format(" (extends {})", json.Member("extends").Text());
        context.Place = node.place;
        node.isActive =
            (parent == nullptr || parent->isActive) && (!json.Has("active") || json.Member("active").Bool());
        if (object.contains("children") && object["children"].is_array()) {
            for (const Engine::Json& child : object["children"]) {
                if (const SceneNode* added = Add(child, &node, node.place + "/")) node.children.push_back(added);
            }
        }
        return &node;
    }

    Engine::Json _document;
    std::deque<SceneNode> _nodes;  ///< Where they stay while the scene is followed.
    std::vector<const SceneNode*> _roots;
};

/// One kind of enemy that a spawner of the played level makes.
struct Spawner {
    const Services::Abstraction::IEnemyData* kind = nullptr;  ///< Null if the template is an object of the scene.
    std::string reason;  ///< What keeps it from bringing its kind into play, and where that is written; empty if none.
};

/// Resources named "or" in a refusal, as "Meat or DNA".
std::string Kinds(const std::set<EResource>& kinds) {
    std::vector<std::string> names;
    for (const EResource kind : kinds) names.push_back(EnumName(kind));
    return fmt::format("{}", fmt::join(names, " or "));
}

class Checker {
public:
    Checker() {
        _listing = Resources::Read<ResourceData>(ResourceData::RESOURCES_PATH);
        if (!_listing) {
            throw ContentError(
                fmt::format("{} is missing", Engine::ContentDocument::FileOf(ResourceData::RESOURCES_PATH, ".json")));
        }
        for (const Ref<Object>& listed : _listing->AssetObjects()) {
            if (const auto asset = listed.As<Asset>()) _tables.try_emplace(asset->Name(), listed);
        }
    }

    ~Checker() {
        if (_listing) Resources::Release(*_listing);
    }

    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    void Run() {
        const auto& followers = Table<DataCollection>(VariableKey::FOLLOWER_MERGE_DATA_COLLECTION);
        const auto& leaders = Table<DataCollection>(VariableKey::LEADER_MERGE_DATA_COLLECTION);
        const auto& bodies = Table<Services::Data::AntStat::AntModelConfig>(VariableKey::ANT_MODEL_CONFIG);
        const auto& eggs = Table<Services::Data::AntStat::AntEggUpgradeCost>("AntEggUpgradeCost");
        const auto& levels = Table<Services::Data::ProgressDataConfig>(Services::Data::ProgressDataConfig::ASSET_NAME);
        const auto& cells = Table<DataCollection>(VariableKey::GRIDS_DATA_COLLECTION);
        const auto& missions = Table<DataCollection>(VariableKey::MISSION_DATACOLLECTION);
        const auto& scenes = Table<Services::Data::Level::LevelConfigData>(VariableKey::LevelConfigData);
        Table<Services::Data::Camera::CameraData>("CameraData");
        Table<Systems::EngagementDomain::Runtime::Data::NotificationViewData>(
            Systems::EngagementDomain::Runtime::Data::NotificationViewData::ASSET_NAME);

        CheckRanks(followers, leaders);
        CheckBodiesAndEggs(bodies, eggs);
        CheckLevels(levels);
        CheckCells(cells);
        CheckUpgrades(Table<DataCollection>(VariableKey::LEADER_UPGRADE_DATA_COLLECTION), ESwarmType::Leader);
        CheckUpgrades(Table<DataCollection>(VariableKey::FOLLOWER_UPGRADE_DATA_COLLECTION), ESwarmType::Follower);
        CheckScreens(cells);
        CheckLevelScenes(scenes);
        CheckMissions(missions);
    }

private:
    /// One of the tables that `resources/ResourceData.json` lists for the game to read.
    template <class T>
    const T& Table(std::string_view name) const {
        const auto found = _tables.find(name);
        const T* table = found != _tables.end() ? Cast<const T>(found->second.Get()) : nullptr;
        if (table == nullptr) {
            Refuse(*_listing, "_assetObjects",
                   fmt::format("expected the {} \"{}\" among them, which the game reads", TypeOf<T>().Name, name));
        }
        return *table;
    }

    /// The rows of a collection, each of which must be a `T`.
    template <class T>
    static std::vector<const T*> Rows(const DataCollection& table) {
        std::vector<const T*> rows;
        for (int i = 0; i < table.DataCount(); ++i) {
            const T* row = Cast<const T>(table.Item(i).Get());
            if (row == nullptr) Refuse(table, Row(i), fmt::format("expected a {}", TypeOf<T>().Name));
            rows.push_back(row);
        }
        return rows;
    }

    /// Both tables have a row for every rank, from 1 up by one, and as many rows.
    void CheckRanks(const DataCollection& followers, const DataCollection& leaders) {
        for (const DataCollection* table : {&followers, &leaders}) {
            const std::vector<const SwarmData*> rows = Rows<SwarmData>(*table);
            if (rows.empty()) Refuse(*table, "_collection", "expected a row for each rank from 1, found none");
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i]->Level == static_cast<int>(i) + 1) continue;
                Refuse(*table, Row(i),
                       fmt::format("Level: expected {}, as the rows go up by one rank from 1, found {}", i + 1,
                                   rows[i]->Level));
            }
        }
        // The shorter is the one that was cut.
        const bool isFollowersCut = followers.DataCount() < leaders.DataCount();
        const DataCollection* shorter = isFollowersCut ? &followers : &leaders;
        const DataCollection* longer = isFollowersCut ? &leaders : &followers;
        if (shorter->DataCount() != longer->DataCount()) {
            Refuse(*shorter, "_collection",
                   fmt::format("expected a row for each of the {} ranks of {}, found {}", longer->DataCount(),
                               Resources::FileOf(*longer), shorter->DataCount()));
        }
        _ranks = followers.DataCount();
        _ranksFile = Resources::FileOf(followers);
    }

    void CheckBodiesAndEggs(const Services::Data::AntStat::AntModelConfig& bodies,
                            const Services::Data::AntStat::AntEggUpgradeCost& eggs) const {
        const auto templates = bodies.AntModelTemplates();
        if (std::ssize(templates) < _ranks) {
            Refuse(bodies, "antModelTemplates",
                   fmt::format("expected a body for each of the {} ranks of {}, found {}", _ranks, _ranksFile,
                               templates.size()));
        }
        for (std::size_t i = 0; i < templates.size(); ++i) {
            if (!templates[i]) Refuse(bodies, fmt::format("antModelTemplates[{}]", i), "expected a body, found null");
        }
        // Each price raises the egg by a rank, from the first: the last may not hatch an ant above the tables.
        if (std::ssize(eggs.Cost) >= _ranks) {
            Refuse(eggs, "Cost",
                   fmt::format("expected at most {} prices, one for each rank above the first of {}, found {}",
                               _ranks - 1, _ranksFile, eggs.Cost.size()));
        }
    }

    void CheckLevels(const Services::Data::ProgressDataConfig& levels) {
        const auto& rows = levels.GetLevelInfo();
        if (rows.empty()) {
            Refuse(levels, "_levelValues", "expected a row for each player level from the first, found none");
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            CheckResource(rows[i].RewardInfo.Resource, levels, fmt::format("_levelValues[{}]", i),
                          "RewardInfo.Resource");
        }
        _levels = static_cast<int>(rows.size());
        _levelsFile = Resources::FileOf(levels);
    }

    /// A rank that a row names, from `least`, must be one of the tables'.
    void CheckRank(int rank, int least, const Object& table, std::string_view place, std::string_view field) const {
        if (rank >= least && rank <= _ranks) return;
        Refuse(table, place,
               fmt::format("{}: expected a rank from {} to {}, the ranks of {}, found {}", field, least, _ranks,
                           _ranksFile, rank));
    }

    void CheckCells(const DataCollection& cells) const {
        const std::vector<const GridData*> rows = Rows<GridData>(cells);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            CheckRank(rows[i]->UnlockLevel, 0, cells, Row(i), "UnlockLevel");
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                if (rows[earlier]->ID != rows[i]->ID) continue;
                Refuse(cells, Row(i), fmt::format("ID: \"{}\" is the ID of {} too", rows[i]->ID, Row(earlier)));
            }
        }
    }

    /// A table of each stat at most, all of the file's ant, and a currency for every step that has a price.
    void CheckUpgrades(const DataCollection& tables, ESwarmType ant) const {
        const std::vector<const SwarmUpgradeData*> stats = Rows<SwarmUpgradeData>(tables);
        for (std::size_t i = 0; i < stats.size(); ++i) {
            const SwarmUpgradeData& stat = *stats[i];
            if (stat.swarmType != ant) {
                Refuse(tables, Row(i),
                       fmt::format("swarmType: expected {}, as every table of the file, found {}", EnumName(ant),
                                   EnumName(stat.swarmType)));
            }
            if (stat.UpgradeType == EUpgradeType::None) {
                Refuse(tables, Row(i), "UpgradeType: expected a stat, found None");
            }
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                if (stats[earlier]->UpgradeType != stat.UpgradeType) continue;
                Refuse(
                    tables, Row(i),
                    fmt::format("UpgradeType: {} has a table already, {}", EnumName(stat.UpgradeType), Row(earlier)));
            }
            for (std::size_t level = 0; level < stat.UpgradeInfo.size(); ++level) {
                const auto& step = stat.UpgradeInfo[level];
                const std::string place = fmt::format("UpgradeInfo[{}]", level);
                CheckRank(step.NeededLevel, 0, tables, Row(i), place + ".NeededLevel");
                // The last row is the top level itself, which has no price.
                if (level + 1 < stat.UpgradeInfo.size() && step.CurrencyType == ECurrencyType::None) {
                    Refuse(tables, Row(i),
                           place + ".CurrencyType: expected DNA or Meat, the price of the next level, found None");
                }
            }
        }
        if (ant == ESwarmType::Leader) CheckLeaderMoves(tables, stats);
    }

    /// The leader's speed is its table's base, raised by a fraction at each level: without one it cannot move.
    static void CheckLeaderMoves(const DataCollection& tables, const std::vector<const SwarmUpgradeData*>& stats) {
        const auto speed = std::ranges::find(stats, EUpgradeType::MoveSpeed, &SwarmUpgradeData::UpgradeType);
        if (speed == stats.end()) {
            Refuse(tables, "_collection", "expected a table of MoveSpeed, without which the leader cannot move");
        }
        if ((*speed)->BaseValue <= 0) {
            Refuse(tables, Row(static_cast<std::size_t>(speed - stats.begin())),
                   fmt::format("BaseValue: expected above 0 for MoveSpeed, or the leader cannot move, found {}",
                               (*speed)->BaseValue));
        }
    }

    /// Each screen that the game opens is listed once, and the merge screen has a row of the cell table for each cell.
    void CheckScreens(const DataCollection& cells) const {
        const Ref<UIMainConfig> config = Resources::Read<UIMainConfig>(UIMainConfig::RESOURCES_PATH);
        if (!config) throw ContentError(fmt::format("{}.json is missing", UIMainConfig::RESOURCES_PATH));
        const auto& screens = config->ScreenItems();
        Ref<SceneObject> mergeScreen;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            const std::string place = fmt::format("_screenItems[{}]", i);
            if (!screens[i].ScreenTemplate()) Refuse(*config, place, "_screenTemplate: expected a screen, found null");
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                if (screens[earlier].ScreenKey() != screens[i].ScreenKey()) continue;
                Refuse(*config, place,
                       fmt::format("_screenKey: \"{}\" is the key of _screenItems[{}] too", screens[i].ScreenKey(),
                                   earlier));
            }
            if (screens[i].ScreenKey() == UI::Screen::Merge::MergeScreen::SCREEN_NAME) {
                mergeScreen = screens[i].ScreenTemplate();
            }
        }
        for (const std::string_view opened : OPENED_SCREENS) {
            const auto listed =
                std::ranges::find(screens, opened, &Korvane::UIDomain::Data::UIScreenItemData::ScreenKey);
            if (listed != screens.end()) continue;
            Refuse(*config, "_screenItems",
                   fmt::format("expected the screen \"{}\" among them, which the game opens", opened));
        }
        // A screen is opened by its key and closes itself by its own name: the two must be one.
        for (std::size_t i = 0; i < screens.size(); ++i) {
            const auto screen =
                screens[i].ScreenTemplate()->GetComponent<Korvane::UIDomain::Abstraction::IScreenItem>();
            const std::string file = Resources::FileOf(*screens[i].ScreenTemplate());
            const std::string place = fmt::format("_screenItems[{}]", i);
            if (!screen) Refuse(*config, place, fmt::format("_screenTemplate: expected a screen, found {}", file));
            if (screen->ScreenName() == screens[i].ScreenKey()) continue;
            Refuse(*config, place,
                   fmt::format("_screenTemplate: expected the screen \"{}\" of its key, found {}, the screen \"{}\"",
                               screens[i].ScreenKey(), file, screen->ScreenName()));
        }

        int cellCount = 0;
        for (const auto& cell :
             mergeScreen->GetComponentsInChildren<UI::Screen::Merge::GridItem>(Engine::Search::IncludeInactive)) {
            cellCount = std::max(cellCount, cell->GridIndex() + 1);
        }
        if (cells.DataCount() < cellCount) {
            Refuse(cells, "_collection",
                   fmt::format("expected a row for each of the {} cells of {}, found {}", cellCount,
                               Resources::FileOf(*mergeScreen), cells.DataCount()));
        }
        Resources::Release(*config);
    }

    /// The first level starts the game, and each is a scene that is loaded by its name and has the level's root.
    void CheckLevelScenes(const Services::Data::Level::LevelConfigData& scenes) {
        ReadKindsInFolder();
        if (scenes.LevelsData().empty()) Refuse(scenes, "LevelsData", "expected the level to start with, found none");
        for (std::size_t i = 0; i < scenes.LevelsData().size(); ++i) {
            const std::string& name = scenes.LevelsData()[i].LevelName;
            const std::string place = fmt::format("LevelsData[{}].LevelName", i);
            const std::string file = fmt::format("scenes/{}.json", name);
            if (!Engine::ContentDocument::Exists(file))
                Refuse(scenes, place, fmt::format("there is no scene \"{}\"", name));
            const SceneText scene(file);
            const auto level = std::ranges::find_if(
                scene.Roots(), [](const SceneNode* root) { return !ComponentKey(*root, "LevelStartup").empty(); });
            if (level == scene.Roots().end()) {
                Refuse(scenes, place, fmt::format("the scene {} has no root object with a level component", name));
            }
            CheckLevel(scene, **level, file, i == 0);
        }
    }

    /// What a level's objects refer to. Only the first level is played, so the missions are followed into it alone.
    void CheckLevel(const SceneText& scene, const SceneNode& level, const std::string& file, bool isPlayed) {
        const ComponentFields startup(level, ComponentKey(level, "LevelStartup"));
        const std::vector<const SceneNode*> started = startup->Has("_initItems")
                                                          ? scene.FindAll(level, startup->Member("_initItems"))
                                                          : std::vector<const SceneNode*>();
        const std::set<EArea> areas = CheckAreas(scene, started);
        const std::set<const SceneNode*> listed = ListedSpawners(scene, started);
        std::vector<Spawner> spawners;
        for (const SceneNode& node : scene.Nodes()) {
            if (const std::string key = ComponentKey(node, "EnemyManager"); !key.empty()) {
                ReadSpawner(node, key, listed.contains(&node), areas, spawners);
            }
        }
        if (!isPlayed) return;
        _levelFile = file;
        _spawners = std::move(spawners);
        ReadCarried(startup);
    }

    /// Every area opens at a player level that there is, is started by the level, and is the only one of its kind.
    std::set<EArea> CheckAreas(const SceneText& scene, const std::vector<const SceneNode*>& started) const {
        std::set<const SceneNode*> listed;
        for (const SceneNode* manager : started) {
            const std::string key = ComponentKey(*manager, "AreaManager");
            if (key.empty()) continue;
            const ComponentFields fields(*manager, key);
            if (!fields->Has("_areaHandlers")) continue;
            for (const SceneNode* handler : scene.FindAll(*manager, fields->Member("_areaHandlers"))) {
                listed.insert(handler);
            }
        }
        std::set<EArea> areas;
        std::map<EArea, std::string> holders;
        for (const SceneNode& node : scene.Nodes()) {
            const std::string key = ComponentKey(node, "AreaHandler");
            if (key.empty()) continue;
            const ComponentFields fields(node, key);
            CheckArea(fields);
            const int unlockLevel = fields.Read("_unlockLevel", 0);
            if (unlockLevel > _levels) {
                throw ContentError(fmt::format("{}: expected a player level of at most {}, the last of {}, found {}",
                                               fields.PlaceOf("_unlockLevel"), _levels, _levelsFile, unlockLevel));
            }
            const EArea area = fields.Read("_areaType", EArea::Area0);
            const auto [holder, isNew] = holders.try_emplace(area, node.place);
            if (!isNew) {
                throw ContentError(fmt::format("{}: {} is the area of {} too", fields.PlaceOf("_areaType"),
                                               EnumName(area), holder->second));
            }
            if (!listed.contains(&node)) {
                throw ContentError(
                    fmt::format("{}: is in the _areaHandlers of no AreaManager that the level's _initItems start, so "
                                "it never opens",
                                fields->Place()));
            }
            areas.insert(area);
        }
        return areas;
    }

    /// An area pays as it opens.
    static void CheckArea(const ComponentFields& area) {
        if (!area->Has("_rewardInfo")) return;
        const Engine::JsonReader reward = area->Member("_rewardInfo");
        if (!reward.IsObject() || !reward.Has("Resource")) return;
        EResource resource = EResource::None;
        Engine::Codec<EResource>::Read(reward.Member("Resource"), resource);
        if (resource == EResource::None) {
            throw ContentError(
                fmt::format("{}: expected XP, Meat or DNA, found None", reward.Member("Resource").Place()));
        }
    }

    /// A kind that a spawner makes is brought into play only if the level starts the spawner, it stands in one of the
    /// level's areas and it may make some. What keeps each from it is said where it is written.
    void ReadSpawner(const SceneNode& manager, const std::string& key, bool isListed, const std::set<EArea>& areas,
                     std::vector<Spawner>& spawners) {
        const ComponentFields fields(manager, key);
        std::string held;
        if (!isListed) {
            held = fmt::format(
                "{}: is in the enemyManagers of no EnemyManagerInitializer that the level's "
                "_initItems start",
                fields->Place());
        } else if (!manager.isActive) {
            held = fmt::format("{}: is inactive", manager.place);
        } else if (const EArea area = fields.Read("areaMask", EArea::Area0); !areas.contains(area)) {
            held = fmt::format("{}: {} is none of the areas of the level", fields.PlaceOf("areaMask"), EnumName(area));
        }
        if (!fields->Has("enemyConfigs")) return;
        const Engine::JsonReader configs = fields->Member("enemyConfigs");
        for (std::size_t i = 0; i < configs.Size(); ++i) {
            const Engine::JsonReader config = configs[i];
            if (!config.IsObject() || !config.Has("template") || config.Member("template").IsNull()) continue;
            if (!config.Member("template").IsText()) {
                spawners.push_back({.reason = held});  // Not followed, as an object of the scene is not.
                continue;
            }
            std::string_view name = config.Member("template").Text();
            if (name.starts_with('@')) name.remove_prefix(1);
            const Ref<Managements::Gameplay::Enemy::EnemyController> enemy =
                Resources::Read<Managements::Gameplay::Enemy::EnemyController>(name);
            if (!enemy && config.Member("template").Text().starts_with('@')) {
                config.Member("template").Fail(fmt::format("there is no EnemyController named \"{}\"", name));
            }
            Spawner spawner{.reason = held};
            if (enemy && enemy->HasData()) {
                spawner.kind = &enemy->Data();
                AddKind(enemy->Data(), Engine::ContentDocument::FileOf(name, ".json"));
            }
            int maxCount = Managements::Gameplay::Enemy::EnemyManager::EnemyTypeConfig().maxCount;
            if (config.Has("maxCount")) Engine::Codec<int>::Read(config.Member("maxCount"), maxCount);
            if (spawner.reason.empty() && maxCount <= 0) {
                spawner.reason = fmt::format("{}[{}].maxCount: is {}", fields.PlaceOf("enemyConfigs"), i, maxCount);
            }
            spawners.push_back(std::move(spawner));
        }
    }

    /// The spawners that the enemy initializers list which the level starts, and which are enabled.
    static std::set<const SceneNode*> ListedSpawners(const SceneText& scene,
                                                     const std::vector<const SceneNode*>& started) {
        std::set<const SceneNode*> listed;
        for (const SceneNode* initializer : started) {
            const std::string key = ComponentKey(*initializer, "EnemyManagerInitializer");
            if (key.empty()) continue;
            const ComponentFields fields(*initializer, key);
            if (!fields.Read("enabled", true) || !fields->Has("enemyManagers")) continue;
            for (const SceneNode* manager : scene.FindAll(*initializer, fields->Member("enemyManagers"))) {
                listed.insert(manager);
            }
        }
        return listed;
    }

    /// What the swarm can carry home: the meat of the bodies that it chews, and on a first play the level's batch.
    void ReadCarried(const ComponentFields& startup) {
        const bool isMeatReleased = std::ranges::any_of(_spawners, [](const Spawner& spawner) {
            return spawner.reason.empty() && spawner.kind != nullptr && spawner.kind->MeatCount() > 0;
        });
        const auto loot = Resources::Read<Managements::Gameplay::LootMeatController>("LootMeatController");
        if (isMeatReleased && loot && loot->CollectableTemplate() &&
            loot->CollectableTemplate()->HasCollectibleData()) {
            _carried.insert(loot->CollectableTemplate()->GetCollectibleData().ResourceType);
        }
        _firstPlayCarried = _carried;
        if (!startup->Has("_collectableBatch") || startup->Member("_collectableBatch").IsNull()) return;
        const Engine::JsonReader reference = startup->Member("_collectableBatch");
        std::string_view name = reference.IsText() ? std::string_view(reference.Text()) : std::string_view();
        if (!name.starts_with('@')) {
            _isFirstPlayUnknown = true;  // An object of the scene, which is not followed.
            return;
        }
        const auto batch = Resources::Read<Managements::Gameplay::CollectableBatch>(name.substr(1));
        if (!batch) return;
        for (const auto& item : batch->Collectables()) {
            if (item && item->HasCollectibleData()) _firstPlayCarried.insert(item->GetCollectibleData().ResourceType);
        }
    }

    /// The kinds of enemy in their folder: each file but the categories, which the kinds extend.
    void ReadKindsInFolder() {
        std::error_code unreadable;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(
                 Engine::Application::Current().ContentFolder() / ENEMIES_FOLDER, unreadable)) {
            if (entry.path().extension() != ".json") continue;
            names.push_back(fmt::format("{}/{}", ENEMIES_FOLDER, entry.path().stem().string()));
        }
        std::ranges::sort(names);
        std::set<std::string, std::less<>> categories;
        for (const std::string& name : names) {
            const Engine::Json kind = Engine::ContentDocument::Read(name + ".json");
            if (kind.contains("extends") && kind["extends"].is_string()) {
                categories.insert(kind["extends"].get<std::string>());
            }
        }
        for (const std::string& name : names) {
            if (categories.contains(name)) continue;
            if (const Ref<Services::Data::EnemyData> kind = Resources::Read<Services::Data::EnemyData>(name)) {
                AddKind(*kind, name + ".json");
            }
        }
    }

    /// A kind is known by its ID, to missions and saves: two may not share one. Numbers that have their own file are
    /// named by it, and those that are written in place by the template that holds them.
    void AddKind(const Services::Abstraction::IEnemyData& kind, const std::string& holder) {
        const std::string own = Resources::FileOf(dynamic_cast<const Object&>(kind));
        const std::string place = own.empty() ? holder + ": components.EnemyController.enemyData.ID" : own + ": ID";
        const auto [known, isNew] = _enemyKinds.try_emplace(kind.ID(), &kind, own.empty() ? holder : own);
        if (isNew || known->second.first == &kind) return;
        throw ContentError(fmt::format("{}: \"{}\" is the ID of {} too", place, kind.ID(), known->second.second));
    }

    void CheckMissions(const DataCollection& chain) const {
        const std::vector<const Mission::BaseMission*> missions = Rows<Mission::BaseMission>(chain);
        for (std::size_t i = 0; i < missions.size(); ++i) {
            const Mission::BaseMission& mission = *missions[i];
            const std::string place = Row(i);
            CheckResource(mission.GetRewardInfo().Resource, chain, place, "_rewardInfo.Resource");
            if (const auto* kill = Cast<const Mission::KillEnemiesMission>(&mission)) {
                // One that is skipped where none lives needs none.
                if (kill->IsSkippedWithoutOne()) continue;
                if (kill->EnemyId() != ANY_ENEMY && !_enemyKinds.contains(kill->EnemyId())) {
                    Refuse(chain, place,
                           fmt::format("_enemyID: no kind of enemy, of {}/ or of a level's spawners, has the ID \"{}\"",
                                       ENEMIES_FOLDER, kill->EnemyId()));
                }
                CheckBrought(kill->EnemyId() == ANY_ENEMY ? std::string_view() : kill->EnemyId(), chain, place,
                             "_enemyID");
            } else if (Cast<const Mission::BittingMission>(&mission)) {
                CheckBrought({}, chain, place, "type: BittingMission");
            } else if (const auto* merge = Cast<const Mission::MergeLevelUpMission>(&mission)) {
                CheckRank(merge->MergeTargetLevel(), 1, chain, place, "_mergeTargetLevel");
            } else if (const auto* reach = Cast<const Mission::ReachLevelMission>(&mission)) {
                if (reach->TargetLevel() < 1 || reach->TargetLevel() > _levels) {
                    Refuse(chain, place,
                           fmt::format("_targetLevel: expected a level from 1 to {}, the levels of {}, found {}",
                                       _levels, _levelsFile, reach->TargetLevel()));
                }
            } else if (const auto* collect = Cast<const Mission::CollectMission>(&mission)) {
                CheckCarried(collect->ResourceType(), i, chain, place, "_resourceType");
            } else if (const auto* earn = Cast<const Mission::GetResourceMission>(&mission)) {
                CheckResource(earn->ResourceType(), chain, place, "_resourceType");
            } else if (const auto* deliver = Cast<const Mission::DeliverMission>(&mission)) {
                CheckCarried(deliver->Deliverable(), i, chain, place, "_deliverable");
            } else if (const auto* first = Cast<const Mission::CollectDeliverMissionTutorial>(&mission)) {
                CheckCarried(first->ResourceType(), i, chain, place, "_resourceType");
                CheckCarried(first->Deliverable(), i, chain, place, "_deliverable");
            }
        }
    }

    /// A spawner of the played level brings that kind into play, or any kind if `id` is empty.
    void CheckBrought(std::string_view id, const Object& chain, const std::string& place,
                      std::string_view field) const {
        const Spawner* held = nullptr;
        for (const Spawner& spawner : _spawners) {
            if (spawner.kind != nullptr && !id.empty() && spawner.kind->ID() != id) continue;
            if (spawner.reason.empty()) return;  // A template of the scene's own is not followed, and is taken.
            if (held == nullptr && spawner.kind != nullptr) held = &spawner;
        }
        const std::string what = id.empty() ? std::string("an enemy") : fmt::format("\"{}\"", id);
        Refuse(chain, place,
               fmt::format("{}: no spawner of {} brings {} into play{}", field, _levelFile, what,
                           held != nullptr ? "; " + held->reason : std::string()));
    }

    /// What a mission has the swarm pick up or bring home is something that it can carry home in the played level.
    void CheckCarried(EResource resource, std::size_t index, const Object& chain, const std::string& place,
                      std::string_view field) const {
        CheckResource(resource, chain, place, field);
        // Only the first mission is played by a new player, who alone finds the level's batch.
        const bool isFirst = index == 0;
        if (isFirst && _isFirstPlayUnknown) return;
        const std::set<EResource>& carried = isFirst ? _firstPlayCarried : _carried;
        if (carried.contains(resource)) return;
        if (carried.empty()) {
            Refuse(chain, place,
                   fmt::format("{}: the swarm can carry nothing home in {}, found {}", field, _levelFile,
                               EnumName(resource)));
        }
        Refuse(chain, place,
               fmt::format("{}: expected {}, what the swarm can carry home in {}, found {}", field, Kinds(carried),
                           _levelFile, EnumName(resource)));
    }

    Ref<ResourceData> _listing;
    std::map<std::string, Ref<Object>, std::less<>> _tables;  ///< By name; the first of a name counts.
    /// The kinds that the levels spawn, by their IDs, and where each was found.
    std::map<std::string, std::pair<const Services::Abstraction::IEnemyData*, std::string>, std::less<>> _enemyKinds;
    int _ranks = 0;
    std::string _ranksFile;
    int _levels = 0;
    std::string _levelsFile;
    std::string _levelFile;  ///< Of the level that is played.
    std::vector<Spawner> _spawners;
    std::set<EResource> _carried;           ///< What the swarm can carry home in the level that is played.
    std::set<EResource> _firstPlayCarried;  ///< The same, with the items that a new player finds.
    bool _isFirstPlayUnknown = false;       ///< Those items are an object of the scene, which is not followed.
};

}  // namespace

void ContentCheck::Describe(TypeBuilder<ContentCheck>& type) {
    type.Method("Initialization", &ContentCheck::Initialization);
}

void ContentCheck::Initialization() { Checker().Run(); }

void ContentCheck::CheckFirstScene() {
    constexpr std::string_view LIST = "scenes.json";
    if (!Engine::ContentDocument::Exists(std::string(LIST))) throw ContentError(fmt::format("{} is missing", LIST));
    const std::vector<std::string> names = Engine::SceneLoader::Get().SceneNames();
    if (names.empty())
        throw ContentError(fmt::format("{}: scenes: expected the scene to start with, found none", LIST));
    const std::string file = fmt::format("scenes/{}.json", names[0]);
    if (!Engine::ContentDocument::Exists(file)) {
        throw ContentError(fmt::format("{}: scenes[0]: there is no scene \"{}\"", LIST, names[0]));
    }
    const SceneText scene(file);
    const bool hasStartup = std::ranges::any_of(
        scene.Nodes(), [](const SceneNode& node) { return !ComponentKey(node, "Startup").empty(); });
    if (!hasStartup) {
        throw ContentError(
            fmt::format("{}: scenes[0]: the scene {} has no Startup, which starts the game", LIST, names[0]));
    }
}

}  // namespace Managements::Core
