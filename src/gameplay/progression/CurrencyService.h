/*
 * Declares the currency service, which holds each balance twice: in a map that answers queries and
 * in the model that is saved. Changes go through `Change` to keep the two in step.
 */
#pragma once

#include <map>

#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/models/CurrencyDataModel.h"
#include "resources/database/ISpriteDatabase.h"
#include "storage/IStorage.h"

namespace Services::Core {

class CurrencyService final : public Object, public Abstraction::ICurrencyService {
public:
    using ISpriteDatabase = Korvane::ResourceDomain::Abstraction::ISpriteDatabase;
    using IStorage = Korvane::StorageDomain::Abstraction::IStorage;

    static void Describe(TypeBuilder<CurrencyService>& type);

    CurrencyService(IEvent& event, IStorage& storage, const ISpriteDatabase& spriteDatabase);

    // Makes no check of the balance, unlike `TryRemoveCurrency`.
    void AddCurrency(ECurrencyType currencyType, int amount) override { Change(currencyType, amount); }
    int GetCurrency(ECurrencyType currencyType) const override;
    ECurrencyType GetCurrencyTypeFromResource(EResource resourceType) const override;
    // A currency that was never held counts as 0, so an amount of 0 is always covered.
    bool HaveCurrency(ECurrencyType currency, int amount) const override { return GetCurrency(currency) >= amount; }
    bool TryRemoveCurrency(ECurrencyType currency, int amount) override;
    Ref<Engine::Sprite> GetResourceSprite(EResource resource) const override;

    /// Clears the saved balances; the live ones stay until the next start.
    void ClearData() { _dataModel->ClearData(); }

private:
    void OnModelLoaded(Data::CurrencyDataModel& model);
    // Takes 64 bits so that any int can be passed negated.
    void Change(ECurrencyType currencyType, std::int64_t amount);
    /// Stores the live balance and announces the change.
    void UpdateDataModel(ECurrencyType currencyType, int change);

    // This and the sprite database are borrowed, and must outlive the service.
    IEvent* _event;
    const ISpriteDatabase* _spriteDatabase;
    Ref<Data::CurrencyDataModel> _dataModel;
    // A missing key means the currency was never held, which `TryRemoveCurrency` treats
    // differently from a balance of 0.
    std::map<ECurrencyType, int> _currencies;
};

}  // namespace Services::Core
