#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace Korvane::ResourceDomain::Data {

/// An ordered list of data assets of any class.
class DataCollection final : public Asset {
public:
    static void Describe(TypeBuilder<DataCollection>& type) { type.Field("_collection", &DataCollection::_collection); }

    int DataCount() const { return static_cast<int>(_collection.size()); }

    /// Null, after an error line, out of range.
    Ref<Asset> Item(int index) const {
        if (index >= 0 && index < DataCount()) return _collection[index];
        Log::Error("Index out of range");
        return nullptr;
    }

private:
    std::vector<Ref<Asset>> _collection;
};

}  // namespace Korvane::ResourceDomain::Data
