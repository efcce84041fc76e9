/*
 * Keeps integer balances in a list that is searched by currency. Setting and adding go through
 * EditAmount, which creates a missing entry at 0, while reading and removing create none.
 */
#include "gameplay/progression/models/CurrencyDataModel.h"

#include "gameplay/progression/SaturatingSum.h"

namespace Services::Data {

void CurrencyDataModel::Describe(TypeBuilder<CurrencyDataModel>& type) {
    type.Field("_currencies", &CurrencyDataModel::_currencies);
}

void CurrencyDataModel::ClearData() {
    _currencies.clear();
    SetAsChanged();
}

float CurrencyDataModel::GetCurrency(ECurrencyType currencyType) const {
    const auto entry = std::ranges::find(_currencies, currencyType, &CurrencyEntry::CurrencyType);
    // A float holds every whole number only up to 16777216, so a balance of 16777217 reads as
    // 16777216.
    return entry != _currencies.end() ? static_cast<float>(entry->Amount) : 0;
}

void CurrencyDataModel::SetCurrency(ECurrencyType currencyType, int amount) {
    EditAmount(currencyType) = std::max(0, amount);
}

void CurrencyDataModel::AddCurrency(ECurrencyType currencyType, int amount) {
    int& balance = EditAmount(currencyType);
    balance = SaturatingSum(balance, amount);
}

void CurrencyDataModel::RemoveCurrency(ECurrencyType currencyType, int amount) {
    const auto entry = std::ranges::find(_currencies, currencyType, &CurrencyEntry::CurrencyType);
    // The amount is widened before it is negated, since the lowest int has no positive
    // counterpart. Taking 8 from 5 gives -3, stored as 0.
    if (entry != _currencies.end()) entry->Amount = std::max(0, SaturatingSum(entry->Amount, -std::int64_t{amount}));
    SetAsChanged();
}

// The reference points into the list, so it must not be kept once another entry is added.
int& CurrencyDataModel::EditAmount(ECurrencyType currencyType) {
    SetAsChanged();
    const auto entry = std::ranges::find(_currencies, currencyType, &CurrencyEntry::CurrencyType);
    return entry != _currencies.end() ? entry->Amount : _currencies.emplace_back(currencyType, 0).Amount;
}

}  // namespace Services::Data
