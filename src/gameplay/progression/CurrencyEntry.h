/*
 * Pairs a currency with a whole amount under the field names used for its data, starting as zero
 * of `None`.
 */
#pragma once

#include "frame/Prelude.h"

namespace Services::Data {

/// A balance or a price.
struct CurrencyEntry {
    static void Describe(TypeBuilder<CurrencyEntry>& type) {
        type.Field("CurrencyType", &CurrencyEntry::CurrencyType).Field("Amount", &CurrencyEntry::Amount);
    }

    ECurrencyType CurrencyType = ECurrencyType::None;
    int Amount = 0;
};

}  // namespace Services::Data
