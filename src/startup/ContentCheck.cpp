#include "startup/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/Resources.h"
#include "frame/common/ResourceKeys.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/missions/ScreenMissions.h"
#include "gameplay/missions/WorldMissions.h"
#include "gameplay/progression/GridData.h"
#include "gameplay/progression/ProgressDataConfig.h"
#include "gameplay/progression/SwarmData.h"
#include "gameplay/progression/SwarmUpgradeData.h"
#include "resources/database/DataCollection.h"
#include "resources/database/ResourceData.h"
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

    /// The first level starts the game, and each is a scene that is loaded by its name.
    void CheckLevelScenes(const Services::Data::Level::LevelConfigData& scenes) {
        ReadKindsInFolder();
        if (scenes.LevelsData().empty()) Refuse(scenes, "LevelsData", "expected the level to start with, found none");
        for (std::size_t i = 0; i < scenes.LevelsData().size(); ++i) {
            const std::string file = fmt::format("scenes/{}.json", scenes.LevelsData()[i].LevelName);
            if (!Engine::ContentDocument::Exists(file)) {
                Refuse(scenes, fmt::format("LevelsData[{}].LevelName", i),
                       fmt::format("there is no scene \"{}\"", scenes.LevelsData()[i].LevelName));
            }
            const Engine::Json scene = Engine::ContentDocument::Read(file);
            if (!scene.contains("children") || !scene["children"].is_array()) continue;
            for (const Engine::Json& root : scene["children"]) CheckObject(root, file + ": ");
        }
    }

    /// What an object of a level's scene refers to, and the same below it. The scene is read as unfolded text, before
    /// it is built, and its places are named as the reading of its objects names them.
    void CheckObject(const Engine::Json& object, const std::string& above) {
        if (!object.is_object()) return;
        std::string place = above + object.value("name", "?");
        if (object.contains("extends") && object["extends"].is_string()) {
            place += fmt::format(" (extends {})", object["extends"].get<std::string>());
        }
        if (object.contains("components") && object["components"].is_object()) {
            for (const auto& [key, fields] : object["components"].items()) {
                if (!fields.is_object()) continue;
                const std::string component = key.substr(0, key.find('#'));
                if (component == "AreaHandler") CheckArea(fields, fmt::format("{}: components.{}", place, key));
                if (component == "EnemyManager") ReadSpawnedKinds(fields);
            }
        }
        if (!object.contains("children") || !object["children"].is_array()) return;
        for (const Engine::Json& child : object["children"]) CheckObject(child, place + "/");
    }

    /// An area pays as it opens.
    static void CheckArea(const Engine::Json& area, const std::string& place) {
        if (area.contains("_rewardInfo") && area["_rewardInfo"].is_object() &&
            area["_rewardInfo"].value("Resource", "") == "None") {
            throw ContentError(fmt::format("{}._rewardInfo.Resource: expected XP, Meat or DNA, found None", place));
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

    /// The kinds of enemy that a spawner makes, which may have their numbers written in place in their template.
    void ReadSpawnedKinds(const Engine::Json& spawner) {
        if (!spawner.contains("enemyConfigs") || !spawner["enemyConfigs"].is_array()) return;
        for (const Engine::Json& config : spawner["enemyConfigs"]) {
            if (!config.is_object() || !config.contains("template") || !config["template"].is_string()) continue;
            std::string_view name = config["template"].get_ref<const std::string&>();
            if (name.starts_with('@')) name.remove_prefix(1);
            const Ref<Managements::Gameplay::Enemy::EnemyController> enemy =
                Resources::Read<Managements::Gameplay::Enemy::EnemyController>(name);
            if (enemy && enemy->HasData()) AddKind(enemy->Data(), Engine::ContentDocument::FileOf(name, ".json"));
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
                if (kill->EnemyId() != ANY_ENEMY && !kill->IsSkippedWithoutOne() &&
                    !_enemyKinds.contains(kill->EnemyId())) {
                    Refuse(chain, place,
                           fmt::format("_enemyID: no kind of enemy, of {}/ or of a level's spawners, has the ID \"{}\"",
                                       ENEMIES_FOLDER, kill->EnemyId()));
                }
            } else if (const auto* merge = Cast<const Mission::MergeLevelUpMission>(&mission)) {
                CheckRank(merge->MergeTargetLevel(), 1, chain, place, "_mergeTargetLevel");
            } else if (const auto* reach = Cast<const Mission::ReachLevelMission>(&mission)) {
                if (reach->TargetLevel() < 1 || reach->TargetLevel() > _levels) {
                    Refuse(chain, place,
                           fmt::format("_targetLevel: expected a level from 1 to {}, the levels of {}, found {}",
                                       _levels, _levelsFile, reach->TargetLevel()));
                }
            } else if (const auto* collect = Cast<const Mission::CollectMission>(&mission)) {
                CheckResource(collect->ResourceType(), chain, place, "_resourceType");
            } else if (const auto* earn = Cast<const Mission::GetResourceMission>(&mission)) {
                CheckResource(earn->ResourceType(), chain, place, "_resourceType");
            } else if (const auto* deliver = Cast<const Mission::DeliverMission>(&mission)) {
                CheckResource(deliver->Deliverable(), chain, place, "_deliverable");
            } else if (const auto* first = Cast<const Mission::CollectDeliverMissionTutorial>(&mission)) {
                CheckResource(first->ResourceType(), chain, place, "_resourceType");
                CheckResource(first->Deliverable(), chain, place, "_deliverable");
            }
        }
    }

    Ref<ResourceData> _listing;
    std::map<std::string, Ref<Object>, std::less<>> _tables;  ///< By name; the first of a name counts.
    /// The kinds that the levels spawn, by their IDs, and where each was found.
    std::map<std::string, std::pair<const Services::Abstraction::IEnemyData*, std::string>, std::less<>> _enemyKinds;
    int _ranks = 0;
    std::string _ranksFile;
    int _levels = 0;
    std::string _levelsFile;
};

}  // namespace

void ContentCheck::Describe(TypeBuilder<ContentCheck>& type) {
    type.Method("Initialization", &ContentCheck::Initialization);
}

void ContentCheck::Initialization() { Checker().Run(); }

}  // namespace Managements::Core
