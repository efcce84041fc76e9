/*
 * Keeps a creature's health between 0 and its maximum and passes changes on to its bar, the
 * floating numbers and the hit flash. Initialize fetches the services; Setup then fills the health
 * and registers the late update that moves the bar and regenerates. A boss gets its bar in Setup,
 * other creatures at their first damage. Death ends in Release, which stops the update and gives
 * the bar back.
 */
#include "gameplay/health/NpcHealth.h"

#include <cmath>

#include "gameplay/health/HealthTextEffect.h"
#include "gameplay/health/PooledEffect.h"
#include "gameplay/health/ProgressBarPool.h"
#include "gameplay/health/ProgressBarUIResource.h"

namespace Managements::Gameplay {

namespace {

constexpr std::string_view DEATH_PARTICLE = "DeathParticle";
constexpr float DEATH_PARTICLE_LIFE = 7;  ///< Seconds.

}  // namespace

void NpcHealth::Describe(TypeBuilder<NpcHealth>& type) {
    type.Field("_showBar", &NpcHealth::_showBar)
        .Field("_haveRegen", &NpcHealth::_haveRegen)
        .Field("_regenDelay", &NpcHealth::_regenDelay)
        // Healing that takes health away would leave a creature at none that never dies.
        .Field("_regenValuePerSec", &NpcHealth::_regenValuePerSec, 0, Engine::NO_LIMIT<int>)
        .Field("_regenPercentPerSec", &NpcHealth::_regenPercentPerSec, 0.0f, Engine::NO_LIMIT<float>)
        .Field("_criticalDamageThreshold", &NpcHealth::_criticalDamageThreshold)
        .Field("_useRegenPercent", &NpcHealth::_useRegenPercent)
        .Field("_uiOffset", &NpcHealth::_uiOffset)
        .Field("_barColor", &NpcHealth::_barColor)
        .Field("_hitFlashController", &NpcHealth::_hitFlashController);
}

void NpcHealth::Initialize(IServiceProvider& services) {
    _updateTask = services.GetService<IUpdateTask>();
    _healthBarPool = services.GetService<ProgressBarPool>();
    _taskRunner = services.GetService<ITaskRunner>();
    _pool = services.GetService<Korvane::PoolDomain::Abstraction::IPool>();
    // A GUID for each creature keeps two of them from sharing an entry in the bar pool.
    SetId({});
    _isInitialized = true;
}

void NpcHealth::Setup(int maxHealth, bool isBoss) {
    _isBoss = isBoss;
    if (!_isInitialized) {
        Log::Error("NpcHealth is not initialized.");
        return;
    }

    _maxHealth = maxHealth;
    SetCurrentHealth(maxHealth);
    _regenTimer = 0;
    _updateTask->RegisterLateUpdateTask({this, &NpcHealth::UpdateHealth});
    if (isBoss) {
        _healthBar = _healthBarPool->GetBarBoss(*this, {_barColor});
        _healthBar->Show(GetTransform(), _uiOffset);
    }
}

// Belongs after a Setup with `isBoss`, because the cast relies on the bar that GetBarBoss handed
// out.
void NpcHealth::SetResourceForBoss(std::span<const Services::Data::RewardInfo> resource, int level) {
    _healthBar.As<ProgressBarUIResource>()->SetResources(resource, level);
}

void NpcHealth::Heal() {
    if (IsDead()) return;

    _currentHealth = _maxHealth;
    UpdateFill();
    _taskRunner->StartDelayTask(HIDE_DELAY, {this, &NpcHealth::HideUI});
}

void NpcHealth::TakeDamage(int amount, bool hitFlash) {
    if (IsDead()) return;

    // The bar has to be visible before the health changes, because UpdateFill skips a hidden one
    // and the blow would not reach the fill.
    ShowUI();
    SetCurrentHealth(_currentHealth - amount);
    _lastDamageTime = Time::Now();
    // With a threshold of 0.05 and a maximum of 100, a blow of 5 is not critical and one of 6 is.
    ShowHealthTextEffect(-amount, IsCriticalDamage(amount));
    if (hitFlash && _hitFlashController) _hitFlashController->Flash();
    if (IsDead()) {
        PlayPooledEffect(*_pool, *_taskRunner, DEATH_PARTICLE, GetTransform().Position(), DEATH_PARTICLE_LIFE);
        Release();
    }
}

void NpcHealth::UpgradeMaxHealth(int newMax) {
    // Comes before the filling, which is clamped to the maximum: going from 100 to 150, the other
    // order would stop at 100.
    _maxHealth = newMax;
    if (!IsDead()) SetCurrentHealth(newMax);
}

void NpcHealth::SetRegenValue(float currentStat) {
    _regenPercentPerSec = currentStat;
    if (currentStat > 0) _haveRegen = _useRegenPercent = true;
}

void NpcHealth::SetCurrentHealth(int value) {
    if (value == _currentHealth) return;

    // A blow of 30 at 20 health gives -10, which becomes 0; 10 regained at 95 of 100 gives 105,
    // which becomes 100.
    _currentHealth = std::max(0, std::min(value, _maxHealth));
    UpdateFill();
}

void NpcHealth::UpdateHealth() {
    if (IsDead()) {
        Release();
        return;
    }
    // A boss holds its bar for as long as this update is registered, so it can be placed even with
    // `_showBar` off.
    if (IsBarShown() || _isBoss) _healthBar->UpdatePos();
    if (_haveRegen) Regenerate();
}

void NpcHealth::Regenerate() {
    if (_currentHealth >= _maxHealth || Time::Now() - _lastDamageTime < _regenDelay) return;
    _regenTimer += Time::DeltaTime();
    if (_regenTimer < 1) return;
    _regenTimer = 0;

    // `lrint` rounds halves to the even neighbour.
    const int amount =
        _useRegenPercent ? static_cast<int>(std::lrint(_regenPercentPerSec * _maxHealth)) : _regenValuePerSec;
    // At 0.125 a second, a maximum of 20 gives 2.5 and so 2 points, while 28 gives 3.5 and so 4.
    SetCurrentHealth(_currentHealth + amount);
    ShowHealthTextEffect(amount, false);
    if (_currentHealth >= _maxHealth) _taskRunner->StartDelayTask(HIDE_DELAY, {this, &NpcHealth::HideUI});
}

void NpcHealth::Release() {
    _updateTask->UnRegisterLateUpdateTask({this, &NpcHealth::UpdateHealth});
    // A creature that was never hurt may have borrowed no bar, and the pool logs an error for an
    // id that it does not know.
    if (!_healthBar) return;

    _isBoss ? _healthBarPool->ReleaseBossBar(*this) : _healthBarPool->ReleaseBar(*this);
    _healthBar = nullptr;
}

bool NpcHealth::IsBarShown() const { return _showBar && _healthBar && _healthBar->Visible(); }

void NpcHealth::ShowUI() {
    if (!_showBar) return;

    if (!_healthBar) _healthBar = _healthBarPool->GetBar(*this, {_barColor});
    // A bar that HideUI has hidden is still assigned to this creature and only needs showing
    // again.
    if (!_healthBar->Visible()) _healthBar->Show(GetTransform(), _uiOffset);
}

void NpcHealth::HideUI() {
    // Runs from a delayed task, so the bar may have been given back by then. A boss's bar stays
    // up.
    if (_showBar && _healthBar && !_isBoss) _healthBar->Hide();
}

void NpcHealth::UpdateFill() {
    if (IsBarShown()) _healthBar->SetFill(_currentHealth, _maxHealth);
}

void NpcHealth::ShowHealthTextEffect(int value, bool isCritical) {
    if (_pool == nullptr) return;

    if (const Ref<HealthTextEffect> text = _pool->GetGameBehavior<HealthTextEffect>(HealthTextEffect::POOL_NAME)) {
        text->SetPositionAndRotation(GetTransform().Position());
        text->PlayEffect(value, isCritical);
    }
}

}  // namespace Managements::Gameplay
