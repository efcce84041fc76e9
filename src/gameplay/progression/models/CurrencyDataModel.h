#pragma once

#include <vector>

#include "gameplay/progression/CurrencyEntry.h"
#include "storage/StorageModel.h"

namespace Services::Data {

/// The saved balances, in the order in which their currencies were first credited.
class CurrencyDataModel final : public Korvane::StorageDomain::Data::StorageModel<CurrencyDataModel> {
public:
    static constexpr std::string_view FILE_NAME = "CDMo.bin";

    static void Describe(TypeBuilder<CurrencyDataModel>& type);

    CurrencyDataModel() : StorageModel(FILE_NAME) {}

    void Initialization() override { ClearData(); }
    void ClearData() override;

    const std::vector<CurrencyEntry>& Currencies() const { return _currencies; }
    float GetCurrency(ECurrencyType currencyType) const;
    /// A negative amount is stored as 0.
    void SetCurrency(ECurrencyType currencyType, int amount);
    void AddCurrency(ECurrencyType currencyType, int amount);
    /// Stops at 0.
    void RemoveCurrency(ECurrencyType currencyType, int amount);

private:
    int& EditAmount(ECurrencyType currencyType);

    std::vector<CurrencyEntry> _currencies;
};

}  // namespace Services::Data
