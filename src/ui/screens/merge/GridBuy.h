/*
 * Ties a price label and a buy button to one cell's GridData. The owning GridItem calls
 * Initialize, then SetData, and afterwards shows the price only while the cell is unlocked by rank
 * but not yet bought.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"
#include "frame/contracts/IToastService.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/ISwarmService.h"

namespace UI::Screen::Merge {

using Services::Data::Grid::GridData;

/// The price on a locked cell, which buys the cell with DNA.
class GridBuy final : public Component {
public:
    static void Describe(TypeBuilder<GridBuy>& type);

    void Initialize(IServiceProvider& services);
    void SetData(Ref<GridData> gridData, Action<> onBuy);
    void SetActivationState(bool state) { GetSceneObject().SetActive(state); }
    Ref<Engine::Button> BuyButton() const { return _buyButton; }

private:
    // Every currency change leads to a new check, whichever currency it was.
    void OnCurrencyValueChanged(ECurrencyType, int) { UpdateText(); }
    void UpdateText();
    void BuyGrid();

    Color _enoughMoneyColor;
    Color _notEnoughMoneyColor;
    Ref<Engine::Label> _costText;
    Ref<Engine::Button> _buyButton;

    // Runs only after a successful purchase, not after a refusal.
    Action<> _onBuy;
    // The same data that the owning GridItem holds; it supplies both the price and the ID to buy.
    Ref<GridData> _gridData;
    Services::Abstraction::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::IToastService* _toastService = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
};

}  // namespace UI::Screen::Merge
