/*
 * Declares the component that shows and sells a stat's next level. Its owner calls Initialize,
 * then SetData, then ControlButtonStatue, and repeats the last after each change. The flags and
 * price cached there are what Buy goes by.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"
#include "frame/contracts/IToastService.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "services/analytics/IAnalytic.h"
#include "services/vibration/IVibrationService.h"

namespace UI::Screen::Upgrade {

using Services::Data::Swarm::SwarmUpgradeData;

/// Sells the next level of one stat: locked below a rank, then priced, and gone at the last level.
class UpgradeButtonController final : public Component {
public:
    static void Describe(TypeBuilder<UpgradeButtonController>& type);

    Ref<Engine::Button> BuyButton() const { return _buyButton; }

    void Initialize(IServiceProvider& services);
    // Only stores its arguments; the look changes at the next ControlButtonStatue.
    void SetData(Ref<SwarmUpgradeData> data, Action<> onBuy);
    // Needs the services and data to be set, as it uses both unchecked.
    void ControlButtonStatue(bool isReachedLevelMax);
    // Changes the look only: _isReachedUnlockLevel, which Buy checks, keeps its value.
    void ActivateLevelNotEnoughPanel(bool state) { ActivateLock(state); }

private:
    /// The buy button shows, and the max-level item hides.
    void UpdateInitItems() { ShowMaxLevel(false); }
    void ShowMaxLevel(bool isMax);
    void ActivateLock(bool isLocked);
    void ShowPrice();
    // Asks the currency service each time, so the answer follows the balance even when the price
    // is cached.
    bool CanAfford() const;
    void Buy();
    // Plays the refusal sound and shows the reason as a toast; nothing is spent.
    void Refuse(std::string_view reason);

    Ref<Engine::Sprite> _normalBuySprite;
    Ref<Engine::Sprite> _lockedBuySprite;
    Ref<Engine::Sprite> _notEnoughCurrencyBuySprite;
    Ref<Engine::Sprite> _dnaSprite;
    Ref<Engine::Sprite> _meatSprite;
    Ref<SceneObject> _lockPanel;
    Ref<Engine::Label> _lockText;
    Ref<Engine::Button> _buyButton;
    Ref<Engine::Image> _buyImage;
    Ref<Engine::Image> _currencyImage;
    Ref<Engine::Label> _costText;
    Ref<SceneObject> _currencyParent;
    Ref<SceneObject> _maxLevelItem;

    // Called at the end of a purchase, when the level has already been raised.
    Action<> _onBuy;
    Ref<SwarmUpgradeData> _swarmUpgradeData;
    Services::Data::CurrencyEntry _currencyEntry;  ///< The next level's price.
    // Both flags date from the last ControlButtonStatue.
    bool _isReachedMaxLevel = false;
    bool _isReachedUnlockLevel = false;

    // Not owned; null until Initialize.
    Services::Abstraction::IToastService* _toast = nullptr;
    Services::Abstraction::Swarm::ISwarmUpgradeService* _swarmUpgradeService = nullptr;
    Services::Abstraction::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
    Services::Abstraction::Vibrate::IVibrationService* _vibrationService = nullptr;
    Korvane::AnalyticDomain::Abstraction::IAnalytic* _analytic = nullptr;
};

}  // namespace UI::Screen::Upgrade
