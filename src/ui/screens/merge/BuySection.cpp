/*
 * Sells eggs for meat and egg levels for DNA, and keeps both buttons in step with the player's
 * currency, the highest ant rank and the drag state. Initialize fetches the services and
 * subscribes to events; after that, currency changes redraw the prices, merges check the unlock
 * rank again, and drags swap the buttons for the trash. Both click handlers check first and refuse
 * with a sound and a toast, then give feedback, take payment and call the swarm service. The
 * upgrade button's visibility rests on two shared flags, _isUpgradeButtonUnlocked and
 * _isTrashVisible.
 */
#include "ui/screens/merge/BuySection.h"

#include "frame/common/ResourceKeys.h"
#include "services/analytics/AnalyticExtension.h"
#include "services/analytics/AnalyticKeys.h"

namespace UI::Screen::Merge {

namespace Abstraction = Services::Abstraction;
namespace AnalyticKeys = Common::ResourceKey::AnalyticKeys;
namespace Analytics = Korvane::AnalyticDomain::Extension::AnalyticExtension;
namespace ToastKey = Common::ResourceKey::ToastKey;
using Common::Enums::EMergeAudio;
using Common::Enums::EUIAudio;

namespace {

// After an upgrade, the button stays blocked and the level text waits for this long.
constexpr float EGG_LEVEL_ANIMATION_SECONDS = 0.65f;
/// The egg level can be raised once the rank is above this one.
constexpr int UPGRADE_UNLOCK_RANK = 3;

}  // namespace

// The strings are the names under which the screen's content knows the fields, so they have to
// change together with that content.
void BuySection::Describe(TypeBuilder<BuySection>& type) {
    type.Field("_lessMoneyColor", &BuySection::_lessMoneyColor)
        .Field("_haveEnoughMoneyColor", &BuySection::_haveEnoughMoneyColor)
        .Field("_upgradeButton", &BuySection::_upgradeButton)
        .Field("_maxLevelItem", &BuySection::_maxLevelItem)
        .Field("_upgradeCurrencyItem", &BuySection::_upgradeCurrencyItem)
        .Field("_upgradeCostText", &BuySection::_upgradeCostText)
        .Field("_generateEgg", &BuySection::_generateEgg)
        .Field("_generateEggCostText", &BuySection::_generateEggCostText)
        .Field("_levelText", &BuySection::_levelText)
        .Field("_trashAnimation", &BuySection::_trashAnimation)
        .Field("_EggLevelupAnimation", &BuySection::_EggLevelupAnimation);
}

// Has to run before OnShow and before any click, because the other methods use the service
// pointers without checking them.
void BuySection::Initialize(IServiceProvider& services) {
    _upgradeCurrencyItem->SetActive(true);
    _maxLevelItem->SetActive(false);
    _currencyService = services.GetService<Abstraction::ICurrencyService>();
    _swarmService = services.GetService<Abstraction::Swarm::ISwarmService>();
    _toast = services.GetService<Abstraction::IToastService>();
    _event = services.GetService<IEvent>();
    _audioEffect = services.GetService<Abstraction::Audio::IAudioEffect>();
    _taskRunner = services.GetService<Korvane::TaskDomain::Abstraction::ITaskRunner>();
    _vibrationService = services.GetService<Abstraction::Vibrate::IVibrationService>();
    _analytic = services.GetService<Analytics::IAnalytic>();
    _upgradeButton->OnClick.Add({this, &BuySection::OnClickUpgradeButton});
    _generateEgg->OnClick.Add({this, &BuySection::OnClickEggButton});
    ListenToEvent(_event, EEventType::OnCurrencyValueChanged, Bind(this, &BuySection::OnCurrencyValueChanged));
    ListenToEvent(_event, EEventType::OnMergeItemDragged, Bind(this, &BuySection::SetTrashBinVisibility));
    // A merge can raise the highest rank on the board, which may unlock the upgrade button.
    ListenToEvent(_event, EEventType::OnMerge, Bind(this, &BuySection::UpgradeButtonLockState));
    UpdateButtonsState();
}

// Initialize does not work out the lock state, so the first show does it here.
void BuySection::OnShow(Action<int> onUpgradeBought) {
    _onUpgradeBought = std::move(onUpgradeBought);
    UpdateButtonsState();
    UpgradeButtonLockState();
}

void BuySection::UpdateButtonsState() {
    _levelText->SetText(std::to_string(_swarmService->GetEggLevel()));
    UpdateUpgradeButtonStatue();
    UpdateBuyEggButtonStatue();
}

void BuySection::UpdateBuyEggButtonStatue() {
    const int cost = _swarmService->GetEggCost();
    _generateEggCostText->SetText(std::to_string(cost));
    _generateEggCostText->SetColor(_currencyService->HaveCurrency(ECurrencyType::Meat, cost) ? _haveEnoughMoneyColor
                                                                                             : _lessMoneyColor);
}

// At the maximum level the price gives way to the max-level mark, and the method returns before it
// asks for a cost. Both objects are set on each call, so the display is right whichever state came
// before.
void BuySection::UpdateUpgradeButtonStatue() {
    const bool isMax = _swarmService->IsUpgradeEggReachedMaxLevel();
    _upgradeCurrencyItem->SetActive(!isMax);
    _maxLevelItem->SetActive(isMax);
    if (isMax) return;
    const int cost = _swarmService->GetUpgradeCost();
    _upgradeCostText->SetText(std::to_string(cost));
    _upgradeCostText->SetColor(_currencyService->HaveCurrency(ECurrencyType::DNA, cost) ? _haveEnoughMoneyColor
                                                                                        : _lessMoneyColor);
}

void BuySection::UpgradeButtonLockState() {
    // The comparison is strict: with a highest rank of 3 the button stays hidden, with 4 it
    // appears. The result is stored even while the trash is out, so that SetTrashBinVisibility can
    // restore the button afterwards.
    _isUpgradeButtonUnlocked = _swarmService->GetHighestAntInGrids() > UPGRADE_UNLOCK_RANK;
    _upgradeButton->GetSceneObject().SetActive(_isUpgradeButtonUnlocked && !_isTrashVisible);
}

// Receives the drag event's flag. When the drag ends, the egg button comes back in any case, the
// upgrade button only if its rank has been reached.
void BuySection::SetTrashBinVisibility(bool visible) {
    _isTrashVisible = visible;
    _upgradeButton->GetSceneObject().SetActive(!visible && _isUpgradeButtonUnlocked);
    _generateEgg->GetSceneObject().SetActive(!visible);
    _trashAnimation->Play(visible ? TRASH_OPEN_ANIMATION_NAME : TRASH_CLOSE_ANIMATION_NAME);
}

// The value is applied once and not stored; later merge and drag events set the visibility from
// the two flags alone.
void BuySection::SetSideButtonStateForTutorial(bool value) {
    // Shown again, each button takes back the state it had: a locked egg-level button stays hidden, and so do both
    // while the trash is out.
    _upgradeButton->GetSceneObject().SetActive(value && _isUpgradeButtonUnlocked && !_isTrashVisible);
    _generateEgg->GetSceneObject().SetActive(value && !_isTrashVisible);
}

void BuySection::OnClickEggButton() {
    // Read once, so the amount that is checked, removed and reported to analytics is the same.
    const int cost = _swarmService->GetEggCost();
    if (!_currencyService->HaveCurrency(ECurrencyType::Meat, cost)) {
        return Refuse(fmt::format("{} {}", ToastKey::NOT_ENOUGH, EnumName(ECurrencyType::Meat)));
    }
    // This call already puts the egg on the board when it succeeds, so it has to follow the meat
    // check; the other way round, a player without enough meat would still get an egg.
    if (!CanIPlaceEgg()) return Refuse(ToastKey::NOT_ENOUGH_SPACE);

    _vibrationService->PlayVibrate();
    _audioEffect->PlaySound({EUIAudio::BuyButton});
    _currencyService->TryRemoveCurrency(ECurrencyType::Meat, cost);
    Analytics::SpendCurrency(_analytic, AnalyticKeys::ResourceKey(ECurrencyType::Meat), cost,
                             EnumName(AnalyticKeys::EResourceItemType::Merge),
                             EnumName(AnalyticKeys::EResourceItemId::BuyEgg));
    _swarmService->AddEgg();
    // Comes after AddEgg so that the label shows the cost that the service gives from now on.
    UpdateButtonsState();
}

void BuySection::OnClickUpgradeButton() {
    // Tested before the cost, so no price is requested for a level beyond the last.
    if (_swarmService->IsUpgradeEggReachedMaxLevel()) return Refuse(ToastKey::MAX_LEVEL_TOAST);
    const int cost = _swarmService->GetUpgradeCost();
    if (!_currencyService->HaveCurrency(ECurrencyType::DNA, cost)) {
        return Refuse(fmt::format("{} {}", ToastKey::NOT_ENOUGH, EnumName(ECurrencyType::DNA)));
    }

    _vibrationService->PlayVibrate();
    _audioEffect->PlaySound({EMergeAudio::UpgradeEgg});
    _currencyService->TryRemoveCurrency(ECurrencyType::DNA, cost);
    _swarmService->LevelUpEgg();
    PlayEggTextAnimation();
    // These two are called instead of UpdateButtonsState, which would also write the new level at
    // once; PlayEggTextAnimation leaves that to its delayed task.
    UpdateUpgradeButtonStatue();
    UpdateBuyEggButtonStatue();
}

void BuySection::PlayEggTextAnimation() {
    // Blocks another upgrade click until the delayed task turns the button on again.
    _upgradeButton->SetInteractable(false);
    _EggLevelupAnimation->Play();
    _taskRunner->StartDelayTask(EGG_LEVEL_ANIMATION_SECONDS,
                                {this, [this] {
                                     _upgradeButton->SetInteractable(true);
                                     // The level is read when the task runs, not when it is
                                     // scheduled, so the text shows the value current at that
                                     // moment.
                                     _levelText->SetText(std::to_string(_swarmService->GetEggLevel()));
                                 }});
}

// Returns nothing, so a click handler can refuse and leave in one statement. The reason may view a
// temporary string from fmt::format, which lives only until the caller's statement ends.
void BuySection::Refuse(std::string_view reason) {
    _audioEffect->PlaySound({EUIAudio::CantBuy});
    _toast->ShowToast(reason, Abstraction::IToastService::USUAL_DURATION);
}

}  // namespace UI::Screen::Merge
