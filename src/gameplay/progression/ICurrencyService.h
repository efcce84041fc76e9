#pragma once

#include "engine/render/Sprite.h"
#include "frame/Prelude.h"

namespace Services::Abstraction {

/// The player's DNA and meat. Every change is saved, and announced by `OnCurrencyValueChanged`.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    virtual void AddCurrency(ECurrencyType currencyType, int amount) = 0;
    virtual int GetCurrency(ECurrencyType currencyType) const = 0;
    /// `None` for experience.
    virtual ECurrencyType GetCurrencyTypeFromResource(EResource resourceType) const = 0;
    virtual bool HaveCurrency(ECurrencyType currency, int amount) const = 0;
    /// False, with nothing changed, if the balance is too small or the player has never had that currency.
    virtual bool TryRemoveCurrency(ECurrencyType currency, int amount) = 0;
    virtual Ref<Engine::Sprite> GetResourceSprite(EResource resource) const = 0;
};

}  // namespace Services::Abstraction
