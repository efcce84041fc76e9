#pragma once

#include <limits>
#include <vector>

#include "gameplay/enemies/IEnemy.h"

namespace Services::Abstraction {
class IProgressService;
class IUpgradeService;
}  // namespace Services::Abstraction

namespace Managements::Gameplay::Enemy {

class EnemyBossReSpawnTimer;
class EnemyController;

/// Keeps the ground around it stocked with enemies: each one comes back a while after its body has gone.
class EnemyManager final : public Component, public ISetuppable {
public:
    static constexpr float SAMPLE_RADIUS = 1;

    struct EnemyTypeConfig {
        static void Describe(TypeBuilder<EnemyTypeConfig>& type);

        Ref<EnemyController> enemyTemplate;
        int maxCount = 0;
    };

    /// At that player level, only that fraction of each kind's `maxCount` is kept.
    struct EnemyCountPerLevel {
        static void Describe(TypeBuilder<EnemyCountPerLevel>& type);

        int level = 0;
        float countDistribution = 0;
    };

    static void Describe(TypeBuilder<EnemyManager>& type);

    void Initialize(IServiceProvider& services) override;
    void Setup() override;

    /// Stocks the ground if that level newly reaches its "minLevel".
    void UpdatePlayerLevel(int level);
    void CheckUnlockStatus() { _isUnlocked = _playerLevel >= _minLevel; }

private:
    using IEnemy = Services::Abstraction::IEnemy;

    /// The enemies of one template, each until its body has gone.
    struct Population {
        EnemyTypeConfig config;
        std::vector<Ref<IEnemy>> enemies;
    };

    Population* FindPopulation(const Ref<EnemyController>& enemyTemplate);
    int GetMaxCountForType(const Population& population) const;
    bool HasRoom(const Population& population) const;

    void SpawnInitialEnemies();
    void SpawnEnemy(const Ref<EnemyController>& enemyTemplate);
    Vec3 GetRandomSpawnPosition() const;

    void OnEnemyDestroyed(Ref<IEnemy> enemy);
    float BossSpawnTimer(const std::string& id) const;
    void ShowBossTimer(float seconds);
    Routine Respawn(Ref<EnemyController> enemyTemplate, float delay);

    bool _isBoss = false;
    float _spawnDelay = 3;  ///< Seconds.
    float _spawnRange = 10;
    float _spawnDistribution = 1;  ///< Multiplies the range.
    int _minLevel = 1;
    std::vector<EnemyTypeConfig> _enemyConfigs;
    std::vector<EnemyCountPerLevel> _enemyCountPerLevel;
    EArea _areaMask = EArea::Area0;

    std::vector<Population> _populations;
    bool _isUnlocked = false;
    int _playerLevel = std::numeric_limits<int>::max();  ///< So that locked areas are seen to be alive.
    Ref<EnemyBossReSpawnTimer> _enemyBossTimer;

    IServiceProvider* _serviceProvider = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;
    Services::Abstraction::IUpgradeService* _upgradeService = nullptr;
};

/// Starts the level's spawners.
class EnemyManagerInitializer final : public Component, public ISetuppable {
public:
    static void Describe(TypeBuilder<EnemyManagerInitializer>& type);

    void Initialize(IServiceProvider& services) override;
    /// Does nothing while the component is disabled.
    void Setup() override;

private:
    std::vector<Ref<EnemyManager>> _enemyManagers;
};

}  // namespace Managements::Gameplay::Enemy
