/*
 * Runs the buy button of one stat, from display to purchase. ControlButtonStatue takes a snapshot
 * of the max-level flag, the unlock flag and the price, then shows the max-level item, the lock or
 * the price. Buy decides from that snapshot, so it has to be refreshed whenever levels or ranks
 * change; the balance alone is asked anew at each click. After a purchase the _onBuy callback lets
 * the owner refresh the snapshot for the following level.
 */
#include "ui/screens/upgrade/UpgradeButtonController.h"

#include "frame/common/ResourceKeys.h"
#include "services/analytics/AnalyticExtension.h"
#include "services/analytics/AnalyticKeys.h"

namespace UI::Screen::Upgrade {

namespace Abstraction = Services::Abstraction;
namespace AnalyticKeys = Common::ResourceKey::AnalyticKeys;
namespace Analytics = Korvane::AnalyticDomain::Extension::AnalyticExtension;
namespace ToastKey = Common::ResourceKey::ToastKey;
using Common::Enums::EUIAudio;

void UpgradeButtonController::Describe(TypeBuilder<UpgradeButtonController>& type) {
    type.Field("_normalBuySprite", &UpgradeButtonController::_normalBuySprite)
        .Field("_lockedBuySprite", &UpgradeButtonController::_lockedBuySprite)
        .Field("_notEnoughCurrencyBuySprite", &UpgradeButtonController::_notEnoughCurrencyBuySprite)
        .Field("_dnaSprite", &UpgradeButtonController::_dnaSprite)
        .Field("_meatSprite", &UpgradeButtonController::_meatSprite)
        .Field("_lockPanel", &UpgradeButtonController::_lockPanel)
        .Field("_lockText", &UpgradeButtonController::_lockText)
        .Field("_buyButton", &UpgradeButtonController::_buyButton)
        .Field("_buyImage", &UpgradeButtonController::_buyImage)
        .Field("_currencyImage", &UpgradeButtonController::_currencyImage)
        .Field("_costText", &UpgradeButtonController::_costText)
        .Field("_currencyParent", &UpgradeButtonController::_currencyParent)
        .Field("_maxLevelItem", &UpgradeButtonController::_maxLevelItem);
}

void UpgradeButtonController::Initialize(IServiceProvider& services) {
    UpdateInitItems();
    _toast = services.GetService<Abstraction::IToastService>();
    _swarmUpgradeService = services.GetService<Abstraction::Swarm::ISwarmUpgradeService>();
    _currencyService = services.GetService<Abstraction::ICurrencyService>();
    _audioEffect = services.GetService<Abstraction::Audio::IAudioEffect>();
    _vibrationService = services.GetService<Abstraction::Vibrate::IVibrationService>();
    _analytic = services.GetService<Analytics::IAnalytic>();
    // Each call adds the handler again, so Initialize is meant to run once per button; a second
    // handler would make one click buy twice.
    _buyButton->OnClick.Add({this, &UpgradeButtonController::Buy});
}

void UpgradeButtonController::SetData(Ref<SwarmUpgradeData> data, Action<> onBuy) {
    _swarmUpgradeData = data;
    _onBuy = std::move(onBuy);
}

void UpgradeButtonController::ControlButtonStatue(bool isReachedLevelMax) {
    const SwarmUpgradeData& data = *_swarmUpgradeData;
    _isReachedMaxLevel = isReachedLevelMax;
    _isReachedUnlockLevel = _swarmUpgradeService->IsLevelReachedToUnlock(data);
    // The service may have no cost to give; a default entry then stands in, so _currencyEntry can
    // be read in every state.
    _currencyEntry = _swarmUpgradeService->GetSwarmUpgradeCost(data.UpgradeType, data.swarmType)
                         .value_or(Services::Data::CurrencyEntry());
    // At the last level the lock and price are left as they were, since the buy button itself is
    // switched off.
    if (isReachedLevelMax) return ShowMaxLevel(true);
    // The locked and priced looks exclude each other: the lock hides the currency group, and
    // ShowPrice runs only once the rank is reached.
    ActivateLock(!_isReachedUnlockLevel);
    if (_isReachedUnlockLevel) ShowPrice();
}

void UpgradeButtonController::ShowMaxLevel(bool isMax) {
    _maxLevelItem->SetActive(isMax);
    _buyButton->GetSceneObject().SetActive(!isMax);
}

void UpgradeButtonController::ActivateLock(bool isLocked) {
    _lockPanel->SetActive(isLocked);
    _currencyParent->SetActive(!isLocked);
    // Unlocking leaves the button's sprite alone, because ShowPrice chooses it by what the player
    // can afford.
    if (!isLocked) return;
    _lockText->SetText(fmt::format("Rank {}", _swarmUpgradeService->GetNeededLevelToUnlock(*_swarmUpgradeData)));
    _buyImage->SetSprite(_lockedBuySprite);
}

void UpgradeButtonController::ShowPrice() {
    // Every currency other than Meat gets the DNA sprite, so a third one would need its own case
    // here.
    _currencyImage->SetSprite(_currencyEntry.CurrencyType == ECurrencyType::Meat ? _meatSprite : _dnaSprite);
    _costText->SetText(std::to_string(_currencyEntry.Amount));
    _buyImage->SetSprite(CanAfford() ? _normalBuySprite : _notEnoughCurrencyBuySprite);
}

bool UpgradeButtonController::CanAfford() const {
    return _currencyService->HaveCurrency(_currencyEntry.CurrencyType, _currencyEntry.Amount);
}

void UpgradeButtonController::Buy() {
    // A copy, not a reference: a refresh set off by the currency change below may overwrite
    // _currencyEntry with another price, while the analytics must report what was paid.
    const auto [currency, amount] = _currencyEntry;
    // The first reason that applies is the one shown: last level, then rank, then money. A locked
    // button stays clickable, and its click ends in the rank toast.
    if (_isReachedMaxLevel) return Refuse(ToastKey::MAX_LEVEL_TOAST);
    if (!_isReachedUnlockLevel) return Refuse(ToastKey::LEVEL_NOT_REACHED);
    if (!CanAfford()) return Refuse(fmt::format(" {} {}", ToastKey::NOT_ENOUGH, EnumName(currency)));

    _vibrationService->PlayVibrate();
    _audioEffect->PlaySound({EUIAudio::BuyButton});
    _currencyService->TryRemoveCurrency(currency, amount);
    Analytics::SpendCurrency(_analytic, AnalyticKeys::ResourceKey(currency), amount,
                             EnumName(AnalyticKeys::EResourceItemType::Upgrade),
                             EnumName(_swarmUpgradeData->UpgradeType));
    // The level goes up before _onBuy, because the owner's refresh reads the new level, increments
    // and price from the service.
    _swarmUpgradeService->UpgradeSwarm(_swarmUpgradeData->UpgradeType, _swarmUpgradeData->swarmType);
    _onBuy();
}

void UpgradeButtonController::Refuse(std::string_view reason) {
    _audioEffect->PlaySound({EUIAudio::CantBuy});
    _toast->ShowToast(reason, Abstraction::IToastService::USUAL_DURATION);
}

}  // namespace UI::Screen::Upgrade
