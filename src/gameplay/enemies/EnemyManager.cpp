/*
 * Keeps a population of enemies for each template and refills it as they are destroyed. Initialize
 * fetches the services and builds the populations, so it has to run before Setup, which stocks the
 * ground and starts listening for destroyed enemies. Such an event takes the enemy out of its
 * population and, if there is room, starts a routine that waits and then spawns a replacement.
 * Initial stocking and respawns both go through SpawnEnemy, which checks the room itself, so they
 * can overlap without overfilling a population.
 */
#include "gameplay/enemies/EnemyManager.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/enemies/AreaMask.h"
#include "gameplay/enemies/EnemyBossReSpawnTimer.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/IUpgradeService.h"

namespace Managements::Gameplay::Enemy {

namespace {

constexpr int BOSS_WAIT_PER_DEFEAT = 45;  ///< Seconds.
constexpr int MOST_OF_A_KIND = 100;       ///< Enemies of one template that a manager keeps alive.

}  // namespace

void EnemyManager::EnemyTypeConfig::Describe(TypeBuilder<EnemyTypeConfig>& type) {
    type.Field("template", &EnemyTypeConfig::enemyTemplate)
        .Field("maxCount", &EnemyTypeConfig::maxCount, 0, MOST_OF_A_KIND);
}

void EnemyManager::EnemyCountPerLevel::Describe(TypeBuilder<EnemyCountPerLevel>& type) {
    type.Field("level", &EnemyCountPerLevel::level).Field("countDistribution", &EnemyCountPerLevel::countDistribution);
}

void EnemyManager::Describe(TypeBuilder<EnemyManager>& type) {
    type.Field("_isBoss", &EnemyManager::_isBoss)
        .Field("spawnDelay", &EnemyManager::_spawnDelay)
        .Field("spawnRange", &EnemyManager::_spawnRange)
        .Field("spawnDistribution", &EnemyManager::_spawnDistribution)
        .Field("minLevel", &EnemyManager::_minLevel)
        .Field("enemyConfigs", &EnemyManager::_enemyConfigs)
        .Field("enemyCountPerLevel", &EnemyManager::_enemyCountPerLevel)
        .Field("areaMask", &EnemyManager::_areaMask);
}

void EnemyManager::Initialize(IServiceProvider& services) {
    _serviceProvider = &services;
    _event = services.GetService<IEvent>();
    _progressService = services.GetService<Services::Abstraction::IProgressService>();
    _upgradeService = services.GetService<Services::Abstraction::IUpgradeService>();

    _populations.clear();
    for (const EnemyTypeConfig& config : _enemyConfigs) {
        // Null templates are skipped. Of two entries with the same template only the first counts:
        // a maxCount of 3 followed by one of 5 makes one population that holds 3.
        if (config.enemyTemplate && !FindPopulation(config.enemyTemplate)) _populations.push_back({config, {}});
    }
}

void EnemyManager::Setup() {
    if (!GetSceneObject().ActiveInHierarchy()) return;

    CheckUnlockStatus();
    if (_isUnlocked) SpawnInitialEnemies();
    ListenToEvent(_event, EEventType::OnEnemyDestroyed, Bind(this, &EnemyManager::OnEnemyDestroyed));
}

void EnemyManager::UpdatePlayerLevel(int level) {
    // The exchange yields the old flag, so only a change from locked to unlocked stocks the
    // ground. A level below the minimum clears the flag but removes no enemies.
    const bool wasUnlocked = std::exchange(_isUnlocked, level >= _minLevel);
    if (_isUnlocked && !wasUnlocked) SpawnInitialEnemies();
}

EnemyManager::Population* EnemyManager::FindPopulation(const Ref<EnemyController>& enemyTemplate) {
    for (Population& population : _populations) {
        if (population.config.enemyTemplate == enemyTemplate) return &population;
    }
    return nullptr;
}

// The limit follows the progress service's level at the moment of the call, and a level without an
// entry keeps the full count. The cast drops the fraction: a maxCount of 5 at 0.5 gives 2, and a
// maxCount of 1 at 0.5 gives 0, so none is spawned.
int EnemyManager::GetMaxCountForType(const Population& population) const {
    const auto entry =
        std::ranges::find(_enemyCountPerLevel, _progressService->CurrentLevel(), &EnemyCountPerLevel::level);
    const float fraction = entry != _enemyCountPerLevel.end() ? Math::Clamp01(entry->countDistribution) : 1;
    return static_cast<int>(fraction * population.config.maxCount);
}

bool EnemyManager::HasRoom(const Population& population) const {
    return std::ssize(population.enemies) < GetMaxCountForType(population);
}

void EnemyManager::SpawnInitialEnemies() {
    for (const EnemyTypeConfig& config : _enemyConfigs) {
        // Asks for the full maxCount and lets SpawnEnemy turn down what exceeds the limit, so on a
        // partly stocked ground this only tops up.
        for (int i = 0; i < config.maxCount; ++i) SpawnEnemy(config.enemyTemplate);
    }
}

void EnemyManager::SpawnEnemy(const Ref<EnemyController>& enemyTemplate) {
    Population* population = FindPopulation(enemyTemplate);
    if (population == nullptr || !HasRoom(*population)) return;

    EnemyController& enemy = *Engine::Instantiate(enemyTemplate, GetRandomSpawnPosition(), Quat(), GetTransform());
    enemy.Initialize(*_serviceProvider);
    enemy.SetIsBoss(_isBoss);
    enemy.Setup();
    enemy.SetArea(_areaMask);
    population->enemies.emplace_back(enemy);
}

Vec3 EnemyManager::GetRandomSpawnPosition() const {
    using Common::Extensions::VectorExtensions::ToVector3XZ;

    const Vec3 center = GetTransform().Position();
    const Vec3 wanted = center + ToVector3XZ(Random::InsideUnitCircle() * (_spawnRange * _spawnDistribution));
    const std::optional<Vec3> ground = Engine::NavMesh::SamplePosition(wanted, SAMPLE_RADIUS, NavMeshMaskOf(_areaMask));
    if (!ground) Log::Warning("No valid spawn position found on the navigation mesh for {}", Name());
    // Without ground within SAMPLE_RADIUS the enemy appears at the manager's own position.
    return ground.value_or(center);
}

void EnemyManager::OnEnemyDestroyed(Ref<IEnemy> enemy) {
    for (Population& population : _populations) {
        if (std::erase(population.enemies, enemy) == 0) continue;
        // The limit may have shrunk with a new level: if one of 5 enemies goes and the limit is
        // now 4, the other 4 fill it and nothing respawns.
        if (!HasRoom(population)) return;

        const float delay = _isBoss ? BossSpawnTimer(enemy->Data().ID()) : _spawnDelay;
        if (_isBoss && !_enemyBossTimer) ShowBossTimer(delay);
        StartRoutine(Respawn(population.config.enemyTemplate, delay));
        return;
    }
}

// Each upgrade level stored under the boss's id adds 45 seconds. With a spawn delay of 3, level 0
// gives 3 + (0 - 1) = 2 seconds and level 2 gives 3 + (90 - 1) = 92.
float EnemyManager::BossSpawnTimer(const std::string& id) const {
    return _spawnDelay + (_upgradeService->GetItemUpgradeLevel(id) * BOSS_WAIT_PER_DEFEAT - 1);
}

void EnemyManager::ShowBossTimer(float seconds) {
    _enemyBossTimer =
        Engine::Instantiate(Engine::Resources::Load<EnemyBossReSpawnTimer>("EnemyBossTimer"), GetTransform());
    _enemyBossTimer->Initialize(*_serviceProvider);
    _enemyBossTimer->StartTimer(static_cast<int>(seconds));
}

// The template is taken by value because the routine outlives the call that starts it, and a
// reference might not survive the wait.
Routine EnemyManager::Respawn(Ref<EnemyController> enemyTemplate, float delay) {
    co_await Engine::WaitForSeconds(delay);
    SpawnEnemy(enemyTemplate);
    if (_enemyBossTimer) {
        _enemyBossTimer->StopTimer();
        Engine::Destroy(_enemyBossTimer->GetSceneObject());
        // OnEnemyDestroyed makes a countdown only while this is null, so without the reset later
        // defeats would show none.
        _enemyBossTimer = nullptr;
    }
}

void EnemyManagerInitializer::Describe(TypeBuilder<EnemyManagerInitializer>& type) {
    type.Field("enemyManagers", &EnemyManagerInitializer::_enemyManagers);
}

void EnemyManagerInitializer::Initialize(IServiceProvider& services) {
    for (const Ref<EnemyManager>& manager : _enemyManagers) manager->Initialize(services);
}

void EnemyManagerInitializer::Setup() {
    if (!Enabled()) return;
    for (const Ref<EnemyManager>& manager : _enemyManagers) manager->Setup();
}

}  // namespace Managements::Gameplay::Enemy
