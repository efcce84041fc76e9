#pragma once

#include <nlohmann/json.hpp>

#include "engine/canvas/Label.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/Scenes.h"
#include "support/GameTest.h"

/// The whole game, with what the tests of its enemies, loot and areas have in common.
class WorldTest : public GameTest {
protected:
    using EnemyController = Managements::Gameplay::Enemy::EnemyController;
    using IEnemy = Services::Abstraction::IEnemy;
    using ILocationService = Services::Abstraction::ILocationService;

    /// Open ground in the first area, out of the sight of ants that wait at the nest.
    static constexpr Vec3 MEADOW{2.5f, 0, 11};

    /// Replaces all the level's spawners by one in the meadow. `spawner` is more of its fields, each led by a comma.
    /// The campaign keeps only its first mission, which needs no enemy of those that are gone.
    void KeepOnly(std::string_view enemyTemplate, std::string_view data, std::string_view spawner = "", int count = 1) {
        Engine::Json chain =
            Engine::Json::parse(Engine::Files::Read(ContentFolder() / "data/MissionDataCollection.json"));
        chain["_collection"].erase(chain["_collection"].begin() + 1, chain["_collection"].end());
        WriteContent("data/MissionDataCollection.json", chain.dump());
        WriteContent("templates/enemies/Tested.json", fmt::format(R"({{
            "extends": "templates/enemies/{0}",
            "components": {{"EnemyController": {{"enemyData": {{"extends": "data/enemies/{0}", "ID": "tested", {1}}}}}}}
        }})",
                                                                  enemyTemplate, data));
        WriteContent("templates/level/Spawners.json", fmt::format(R"({{
            "name": "Spawners", "position": [{}, 0, {}],
            "components": {{
                "EnemyManagerInitializer": {{"enemyManagers": ["."]}},
                "EnemyManager": {{
                    "spawnRange": 0, "enemyConfigs": [{{"template": "@templates/enemies/Tested", "maxCount": {}}}]{}
                }}
            }}
        }})",
                                                                  MEADOW.x, MEADOW.z, count, spawner));
    }

    /// The living enemy of `KeepOnly`, if its area is open.
    static Ref<IEnemy> Tested() { return Service<ILocationService>().GetNearestEnemyById("tested"); }
    static Transform& Leader() { return *Service<ILocationService>().PlayerTransform(); }

    /// The components of that class on active objects.
    template <class T>
    static std::vector<Ref<T>> All() {
        return Playtest::All<T>();
    }

    /// What the labels on and below it say.
    static std::vector<std::string> TextsOf(const Component& component) {
        std::vector<std::string> texts;
        for (const Ref<Engine::Label>& label : component.GetSceneObject().GetComponentsInChildren<Engine::Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    }

    /// Grants the experience for that level, and announces it as the HUD does.
    static void ReachLevel(int level) {
        auto& progress = Service<Services::Abstraction::IProgressService>();
        while (progress.CurrentLevel() < level) {
            progress.AddProgress(progress.CurrentLevelProgressNeeded() - progress.CurrentProgress());
        }
        BroadcastEvent(&Service<IEvent>(), EEventType::OnLevelUp, level);
    }
};
