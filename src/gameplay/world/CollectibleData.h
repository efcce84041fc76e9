#pragma once

#include "frame/Prelude.h"

namespace Services::Data {

/// What an item is worth.
class CollectibleData final : public Asset {
public:
    static void Describe(TypeBuilder<CollectibleData>& type) {
        type.Field("Weight", &CollectibleData::Weight).Field("ResourceType", &CollectibleData::ResourceType);
    }

    int Weight = 0;  ///< The amount, before the nest's factor.
    EResource ResourceType = EResource::None;
};

}  // namespace Services::Data
