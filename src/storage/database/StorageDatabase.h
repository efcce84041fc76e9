#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/IStorage.h"

namespace Korvane::StorageDomain::Core {

/// The values of one kind, in the order in which their keys were added.
using StorageDatabaseItem = std::vector<std::pair<std::string, Abstraction::StorageValue>>;

/// Texts, integers, floats and booleans by key, each kind in a table of its own. Any other kind throws.
class StorageDatabase {
public:
    using Value = Abstraction::StorageValue;

    /// Stands before the name of each table in the file.
    static constexpr std::string_view TYPE_INDICATOR_KEY = "@DataType!";

    /// Passes over unknown tables and values that do not parse. Throws for a repeated key or a table without a name.
    static StorageDatabase Parse(std::string_view bytes);
    std::string ToText() const;

    /// The value in the table that `kind` belongs in, or null.
    const Value* Find(const std::string& key, const Value& kind);
    /// Throws for a key or a text that the file could not give back.
    void Set(const std::string& key, const Value& value);
    bool Erase(const std::string& key, const Value& kind);

private:
    StorageDatabaseItem& GetValueTable(const Value& kind);

    std::array<StorageDatabaseItem, 4> _tables;
};

}  // namespace Korvane::StorageDomain::Core
