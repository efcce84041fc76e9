/*
 * Plays the real game from test code: it sets up the scene, places prey and meat in it and moves
 * the leader by steering a virtual stick and stepping frames. Start comes first, since it launches
 * the game and fetches the leader and the handler that later steps read. StartOnEmptyMeadow builds
 * on it by emptying the scene, and WalkTo repeats StepTowards until the leader arrives or the time
 * runs out.
 */
#include "game/swarm/SwarmTest.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "gameplay/enemies/EnemyController.h"

using namespace Common::Extensions::VectorExtensions;
using Managements::Gameplay::Enemy::EnemyController;

void SwarmTest::Start() {
    Launch();
    _leader = Find<LeaderController>();
    _handler = Find<FollowerHandler>();
    ListenToEvent(&Service<IEvent>(), EEventType::OnMeatAddedToNest, Bind(&Owner(), [this] { ++_credited; }));
}

void SwarmTest::StartOnEmptyMeadow() {
    Start();
    const auto& scenes = Engine::SceneManager::Get();
    // The search starts afresh on each pass, so the loop can end only because a switched-off
    // object is no longer found. The loop over loot relies on the same, as it does not destroy
    // what it switches off.
    while (const auto enemy = scenes.FindComponent<EnemyController>()) {
        Service<ILocationService>().RemoveEnemy(enemy->Data().ID(), enemy);
        enemy->GetSceneObject().SetActive(false);
        Destroy(enemy->GetSceneObject());
    }
    while (const auto item = scenes.FindComponent<Collectable>()) {
        Service<ILocationService>().RemoveCollectable(item);
        item->GetSceneObject().SetActive(false);
    }
    ASSERT_TRUE(WalkTo(MEADOW));
    StepSeconds(2);
}

void SwarmTest::RankUp(int rank) {
    Service<ISwarmService>().SaveAntAtGrid("grid1", rank);
    BroadcastEvent(&Service<IEvent>(), EEventType::CheckAntsLevelUp);
}

SwarmTest::Collectable& SwarmTest::DropMeat(const Vec3& position) {
    const auto meat = Engine::Resources::Load<SceneObject>("templates/items/Meat")->GetComponent<Collectable>();
    Collectable& item = *Engine::ViewPool::Spawn(meat, position, Quat());
    item.Initialize(Provider());
    item.Setup();
    return item;
}

SwarmTest::IEnemy& SwarmTest::PlaceSittingPrey(const Vec3& position, int health) {
    SceneObject& prey = Spawn(fmt::format(R"({{
        "extends": "templates/enemies/Aphid", "position": [{}, 0, {}],
        "components": {{"EnemyController": {{"enemyData": {{
            "extends": "data/enemies/Aphid", "MaxHealth": {}, "MeatCount": 6, "MoveSpeed": 0, "ChaseEscapeSpeed": 0
        }}}}}}
    }})",
                                          position.x, position.z, health));
    EnemyController& enemy = *prey.GetComponent<EnemyController>();
    enemy.Initialize(Provider());
    enemy.Setup();
    enemy.SetArea(EArea::Area0);
    return enemy;
}

void SwarmTest::StepTowards(const Vec3& goal) {
    _stick.SteerAlong(Leader().Position(), goal);
    StepFrames();
}

bool SwarmTest::WalkTo(const Vec3& goal, float seconds) {
    const auto isThere = [&] { return DistanceXZ(Leader().Position(), goal) < 0.1f; };
    // The deadline is fixed before the first step. A leader already within 0.1 of the goal takes
    // no step, but letting go of the stick still costs a frame, and the answer is measured after
    // it.
    for (const double end = Time::Now() + seconds; Time::Now() < end && !isThere();) StepTowards(goal);
    _stick.Push({});
    StepFrames();
    return isThere();
}
