/*
 * Keeps live balances in a map and mirrors each change into the saved model. The constructor only
 * requests that model; `OnModelLoaded` fills the map from it. Additions and removals then meet in
 * `Change`, which updates the map, the model and the listeners in that order, so it needs the
 * model to have arrived.
 */
#include "gameplay/progression/CurrencyService.h"

#include "gameplay/progression/SaturatingSum.h"

namespace Services::Core {

using Data::CurrencyDataModel;

void CurrencyService::Describe(TypeBuilder<CurrencyService>& type) {
    type.Constructor<IEvent&, IStorage&, ISpriteDatabase&>();
}

CurrencyService::CurrencyService(IEvent& event, IStorage& storage, const ISpriteDatabase& spriteDatabase)
    : _event(&event), _spriteDatabase(&spriteDatabase) {
    storage.LoadingModelAsync<CurrencyDataModel>(CurrencyDataModel::FILE_NAME, CurrencyDataModel::IS_ENCRYPT,
                                                 {this, &CurrencyService::OnModelLoaded});
}

int CurrencyService::GetCurrency(ECurrencyType currencyType) const {
    const auto balance = _currencies.find(currencyType);
    return balance != _currencies.end() ? balance->second : 0;
}

ECurrencyType CurrencyService::GetCurrencyTypeFromResource(EResource resourceType) const {
    switch (resourceType) {
        case EResource::Meat: return ECurrencyType::Meat;
        case EResource::DNA: return ECurrencyType::DNA;
        default: return ECurrencyType::None;
    }
}

bool CurrencyService::TryRemoveCurrency(ECurrencyType currency, int amount) {
    // A currency never held reads as 0 and would pass for a price of 0, so its presence is checked
    // separately.
    if (!_currencies.contains(currency) || !HaveCurrency(currency, amount)) return false;
    // Widened before negation, since the lowest int has no positive counterpart.
    Change(currency, -std::int64_t{amount});
    return true;
}

Ref<Engine::Sprite> CurrencyService::GetResourceSprite(EResource resource) const {
    return _spriteDatabase->GetPersistSprite(EnumName(resource));
}

void CurrencyService::OnModelLoaded(CurrencyDataModel& model) {
    _dataModel = model;
    // Fills the map without broadcasting, so listeners hear nothing of the loaded balances.
    for (const Data::CurrencyEntry& entry : model.Currencies()) _currencies[entry.CurrencyType] = entry.Amount;
}

void CurrencyService::Change(ECurrencyType currencyType, std::int64_t amount) {
    const std::int64_t before = GetCurrency(currencyType);
    const int after = Data::SaturatingSum(before, amount);
    _currencies[currencyType] = after;
    // Announces what really changed, not what was asked. Adding 100 to 2,147,483,640 stops at
    // 2,147,483,647, so the change is 7.
    UpdateDataModel(currencyType, Data::SaturatingSum(after, -before));
}

void CurrencyService::UpdateDataModel(ECurrencyType currencyType, int change) {
    // Stored before the broadcast, so a listener that reads the balance sees the new one.
    _dataModel->SetCurrency(currencyType, _currencies[currencyType]);
    BroadcastEvent(_event, EEventType::OnCurrencyValueChanged, currencyType, change);
}

}  // namespace Services::Core
