#pragma once

#include "engine/animation/Animation.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "gameplay/progression/ICurrencyService.h"

namespace UI::Screen::HUD {

/// The counter of one currency. It falls with a purchase, but rises only as the flying icons land.
class HUDItem final : public Component {
public:
    static void Describe(TypeBuilder<HUDItem>& type);

    ECurrencyType CurrencyType() const { return _currencyType; }
    void Initialize(IServiceProvider& services);

private:
    void OnItemReachedTarget(EResource resource, int amount);
    void OnCurrencyValueChanged(ECurrencyType currency, int changedAmount);
    void SetText(ECurrencyType currency, int added);

    ECurrencyType _currencyType = ECurrencyType::None;
    Ref<Engine::Label> _currencyText;
    Ref<Engine::Animation> _animation;  ///< Plays at every change.

    float _currentValue = 0;  ///< Below zero while what is still in the air has been spent.
    Services::Abstraction::ICurrencyService* _currenService = nullptr;
};

/// Marks a counter for a development cheat. It does nothing.
class CurrencyCheat final : public Component {
public:
    static void Describe(TypeBuilder<CurrencyCheat>& type) { type.Field("_hudItem", &CurrencyCheat::_hudItem); }

private:
    Ref<HUDItem> _hudItem;
};

}  // namespace UI::Screen::HUD
