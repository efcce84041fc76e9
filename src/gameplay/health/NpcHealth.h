#pragma once

#include <span>

#include "frame/Prelude.h"
#include "gameplay/health/HitFlashController.h"
#include "gameplay/health/IEntity.h"
#include "gameplay/health/IHealth.h"
#include "gameplay/progression/RewardInfo.h"

namespace Korvane::PoolDomain::Abstraction {
class IPool;
}

namespace Managements::Gameplay {

class ProgressBarPool;
class ProgressBarUI;

/// Counts and shows the health of an ant or an enemy: its bar, floating numbers, the hit flash and the death puff.
/// What dying means is up to the owner, which asks `IsDead` after each blow.
class NpcHealth final : public Component,
                        public Services::Abstraction::IHealth,
                        public IInitializable,
                        public Services::Abstraction::IEntity {
public:
    static constexpr float HIDE_DELAY = 0.5f;  ///< Seconds for which a bar that has filled up stays.

    static void Describe(TypeBuilder<NpcHealth>& type);

    void Initialize(IServiceProvider& services) override;
    /// Brings the creature to life, for the first time or after a death. Nothing else does.
    void Setup(int maxHealth, bool isBoss);
    void SetResourceForBoss(std::span<const Services::Data::RewardInfo> resource, int level);

    /// Fills a living creature up.
    void Heal();
    void TakeDamage(int amount, bool hitFlash) override;
    void UpgradeMaxHealth(int newMax) override;
    /// The fraction of the maximum that is regained each second; above 0 it switches regeneration on.
    void SetRegenValue(float currentStat);
    void SetHitController(Ref<HitFlashController> hitFlashController) { _hitFlashController = hitFlashController; }

    int CurrentHealth() const override { return _currentHealth; }
    int MaxHealth() const override { return _maxHealth; }
    bool IsDead() const { return _currentHealth <= 0; }
    bool IsHealthVeryLow() const { return _maxHealth * 0.5f >= _currentHealth; }
    bool IsCriticalDamage(float damage) const { return _criticalDamageThreshold * _maxHealth < damage; }

private:
    void SetCurrentHealth(int value);
    void UpdateHealth();
    void Regenerate();
    void Release();

    bool IsBarShown() const;
    void ShowUI();
    void HideUI();
    void UpdateFill();
    void ShowHealthTextEffect(int value, bool isCritical);

    // What the update of every frame reads comes first and together.
    int _currentHealth = 0;
    int _maxHealth = 0;
    bool _showBar = true;
    bool _isBoss = false;
    bool _haveRegen = false;
    Ref<ProgressBarUI> _healthBar;
    double _lastDamageTime = 0;
    float _regenDelay = 10;  ///< Seconds without damage.
    float _regenTimer = 0;

    int _regenValuePerSec = 1;
    float _regenPercentPerSec = 0;
    float _criticalDamageThreshold = 0.05f;  ///< A fraction of the maximum.
    bool _useRegenPercent = false;
    Vec3 _uiOffset{0, 1, 0};
    Color _barColor{0, 0, 0, 0};  ///< All zeros leave the bar the colour that it has.
    Ref<HitFlashController> _hitFlashController;
    bool _isInitialized = false;

    IUpdateTask* _updateTask = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    Ref<ProgressBarPool> _healthBarPool;
    Korvane::PoolDomain::Abstraction::IPool* _pool = nullptr;
};

}  // namespace Managements::Gameplay
