/*
 * Shows the DNA price of one locked cell and carries out its purchase. SetData supplies the cell's
 * data and the callback, and subscribes to clicks and currency changes, so Initialize has to come
 * first. A click checks ownership and balance, pays, records the purchase with the swarm service
 * and then tells the owning cell.
 */
#include "ui/screens/merge/GridBuy.h"

#include "frame/common/ResourceKeys.h"

namespace UI::Screen::Merge {

namespace Abstraction = Services::Abstraction;
namespace ToastKey = Common::ResourceKey::ToastKey;
using Common::Enums::EMergeAudio;
using Common::Enums::EUIAudio;

void GridBuy::Describe(TypeBuilder<GridBuy>& type) {
    type.Field("_enoughMoneyColor", &GridBuy::_enoughMoneyColor)
        .Field("_notEnoughMoneyColor", &GridBuy::_notEnoughMoneyColor)
        .Field("_costText", &GridBuy::_costText)
        .Field("_buyButton", &GridBuy::_buyButton);
}

void GridBuy::Initialize(IServiceProvider& services) {
    _currencyService = services.GetService<Abstraction::ICurrencyService>();
    _swarmService = services.GetService<Abstraction::Swarm::ISwarmService>();
    _event = services.GetService<IEvent>();
    _toastService = services.GetService<Abstraction::IToastService>();
    _audioEffect = services.GetService<Abstraction::Audio::IAudioEffect>();
}

void GridBuy::SetData(Ref<GridData> gridData, Action<> onBuy) {
    _gridData = gridData;
    _onBuy = std::move(onBuy);
    // Reads _gridData, so it has to follow the assignment above.
    UpdateText();
    _buyButton->OnClick.Add({this, &GridBuy::BuyGrid});
    ListenToEvent(_event, EEventType::OnCurrencyValueChanged, Bind(this, &GridBuy::OnCurrencyValueChanged));
    _costText->SetText(std::to_string(_gridData->Cost));
}

// Only the color depends on the balance; the price text is written once in SetData.
void GridBuy::UpdateText() {
    const bool canAfford = _currencyService->HaveCurrency(ECurrencyType::DNA, _gridData->Cost);
    _costText->SetColor(canAfford ? _enoughMoneyColor : _notEnoughMoneyColor);
}

void GridBuy::BuyGrid() {
    // A second tap before the cell has opened buys nothing twice.
    if (_swarmService->IsGridBought(_gridData->ID)) return;
    if (!_currencyService->HaveCurrency(ECurrencyType::DNA, _gridData->Cost)) {
        _audioEffect->PlaySound({EUIAudio::CantBuy});
        _toastService->ShowToast(fmt::format("{} {}", ToastKey::NOT_ENOUGH, EnumName(ECurrencyType::DNA)),
                                 Abstraction::IToastService::USUAL_DURATION);
        return;
    }
    _audioEffect->PlaySound({EMergeAudio::UpgradeEgg});
    _currencyService->TryRemoveCurrency(ECurrencyType::DNA, _gridData->Cost);
    _swarmService->BuyGrid(_gridData->ID);
    // Comes last because the callback leads through GridItem to GridController::UpdateGridState,
    // which asks the service whether each cell is bought. Called any earlier, it would still find
    // this one locked.
    _onBuy();
}

}  // namespace UI::Screen::Merge
