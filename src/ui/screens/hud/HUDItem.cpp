/*
 * Keeps a displayed amount that runs apart from the currency service's balance. Initialize copies
 * the balance once; from then on landed icons add to the copy and negative balance changes
 * subtract from it, both through SetText, which ignores other currencies.
 */
#include "ui/screens/hud/HUDItem.h"

#include "ui/screens/GeneralFormat.h"

namespace UI::Screen::HUD {

void HUDItem::Describe(TypeBuilder<HUDItem>& type) {
    type.Field("_currencyType", &HUDItem::_currencyType)
        .Field("_currencyText", &HUDItem::_currencyText)
        .Field("_animation", &HUDItem::_animation);
}

void HUDItem::Initialize(IServiceProvider& services) {
    _currenService = services.GetService<Services::Abstraction::ICurrencyService>();
    IEvent* event = services.GetService<IEvent>();
    ListenToEvent(event, EEventType::OnUIItemReachedToTarget, Bind(this, &HUDItem::OnItemReachedTarget));
    ListenToEvent(event, EEventType::OnCurrencyValueChanged, Bind(this, &HUDItem::OnCurrencyValueChanged));
    _currentValue = static_cast<float>(_currenService->GetCurrency(_currencyType));
    _currencyText->SetText(GeneralFormat(_currentValue));
}

void HUDItem::OnItemReachedTarget(EResource resource, int amount) {
    SetText(_currenService->GetCurrencyTypeFromResource(resource), amount);
}

void HUDItem::OnCurrencyValueChanged(ECurrencyType currency, int changedAmount) {
    // Gains are skipped here, or they would count twice once their icons land.
    if (changedAmount < 0) SetText(currency, changedAmount);
}

void HUDItem::SetText(ECurrencyType currency, int added) {
    if (currency != _currencyType) return;
    // The sum may go below zero; only the text is clamped. From 100 with 50 still flying, spending
    // 120 gives -20 and shows 0; the landing icons then bring it to 30.
    _currentValue += static_cast<float>(added);
    _currencyText->SetText(GeneralFormat(std::max(_currentValue, 0.0f)));
    _animation->Play();
}

}  // namespace UI::Screen::HUD
