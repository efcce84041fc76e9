#pragma once

#include <vector>

#include "resources/database/DataCollection.h"
#include "resources/database/IVariableDatabase.h"

namespace Services::Data {

/// The row whose `field` equals `key`, or null.
template <class Row, class Key>
Ref<Row> FindRow(const std::vector<Ref<Row>>& rows, Key Row::*field, const Key& key) {
    for (const Ref<Row>& row : rows) {
        if ((*row).*field == key) return row;
    }
    return nullptr;
}

/// The elements of a data collection that are a `Row`, in its order; none if it is missing.
/// Throws if two have the same `field`.
template <class Row, class Key>
std::vector<Ref<Row>> ReadRows(const Korvane::ResourceDomain::Abstraction::IVariableDatabase& database,
                               std::string_view name, Key Row::*field) {
    const auto collection = database.GetDataObject<Korvane::ResourceDomain::Data::DataCollection>(name);
    std::vector<Ref<Row>> rows;
    for (int i = 0; collection && i < collection->DataCount(); ++i) {
        const Ref<Row> row = collection->Item(i).template As<Row>();
        if (!row) continue;
        if (FindRow(rows, field, (*row).*field)) {
            throw Engine::DuplicateKeyError(fmt::format("Row {} of {} repeats the key of an earlier one", i, name));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace Services::Data
