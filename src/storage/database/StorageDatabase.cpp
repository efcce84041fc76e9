/*
 * Turns the text of the values' file into typed tables and back. Parsing takes the lines in pairs,
 * either the indicator with a table's name or a key with its value, and writing puts out the same
 * pairs table by table. Lookups and changes choose the table by the alternative that the given
 * value holds, so one key may stand in several tables at once. Setting a value refuses whatever
 * would upset the pairing of lines.
 */
#include "storage/database/StorageDatabase.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "storage/records/Encoding.h"

namespace Korvane::StorageDomain::Core {

namespace {

using Value = StorageDatabase::Value;

enum class EDatabaseType { None, Int, Float, String, Bool };

struct TableKind {
    EDatabaseType type;
    std::string_view name;
};

/// In the order of the file, which is also that of `StorageValue`'s alternatives after the first.
constexpr std::array<TableKind, 4> KINDS{{{EDatabaseType::String, "System.String"},
                                          {EDatabaseType::Int, "System.Int32"},
                                          {EDatabaseType::Float, "System.Single"},
                                          {EDatabaseType::Bool, "System.Boolean"}}};

// Cuts the first line off `text`. With no line break left it takes the rest, and the `min` then
// keeps `remove_prefix` from running past the end. Dropping the trailing '\r' lets files with
// Windows line ends read the same.
std::string_view TakeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    while (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

template <class Number>
std::optional<Value> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12x" stops before the end and is refused, as is a value
    // out of range.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

std::optional<Value> ParseBool(std::string_view text) {
    // Setting bit 0x20 turns an upper-case letter into its lower-case one, 'T' (0x54) into 't'
    // (0x74), so the "True" that `FormatValue` writes is read back.
    const auto isLetter = [](char given, char lower) { return (given | 0x20) == lower; };
    if (std::ranges::equal(text, std::string_view("true"), isLetter)) return true;
    if (std::ranges::equal(text, std::string_view("false"), isLetter)) return false;
    return std::nullopt;
}

std::optional<Value> ParseValue(EDatabaseType type, std::string_view text) {
    switch (type) {
        case EDatabaseType::Int: return ParseNumber<int>(text);
        case EDatabaseType::Float: return ParseNumber<float>(text);
        case EDatabaseType::String: return std::string(text);
        case EDatabaseType::Bool: return ParseBool(text);
        // Under a table of unknown name nothing parses, so its pairs are passed over.
        default: return std::nullopt;
    }
}

/// Like `std::from_chars`, fmt takes no notice of the locale.
std::string FormatValue(const Value& value) {
    if (const auto* number = std::get_if<int>(&value)) return fmt::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) return fmt::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::get<std::string>(value);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

auto FindEntry(StorageDatabaseItem& table, const std::string& key) {
    return std::ranges::find(table, key, &StorageDatabaseItem::value_type::first);
}

}  // namespace

StorageDatabase StorageDatabase::Parse(std::string_view bytes) {
    const std::string decoded = DecodeTextFile(bytes);
    std::string_view text = decoded;
    StorageDatabase database;
    EDatabaseType type = EDatabaseType::None;
    while (!text.empty()) {
        const std::string key(TakeLine(text));
        // Noted before the second line is taken, because a blank line and a missing one both come
        // back as empty text.
        const bool hasSecondLine = !text.empty();
        const std::string_view second = TakeLine(text);
        if (key == TYPE_INDICATOR_KEY) {
            if (!hasSecondLine) throw Engine::ContentError("The last table has no name");
            const auto* kind = std::ranges::find(KINDS, second, &TableKind::name);
            type = kind != KINDS.end() ? kind->type : EDatabaseType::None;
        } else if (const std::optional<Value> value = ParseValue(type, second); value && !key.empty()) {
            // The parsed value also serves as the kind, so only a repeat within the same table
            // throws; "volume" may be both an integer and a float.
            if (database.Find(key, *value)) throw Engine::ContentError(fmt::format("The key \"{}\" is repeated", key));
            database.GetValueTable(*value).emplace_back(key, *value);
        }
    }
    return database;
}

std::string StorageDatabase::ToText() const {
    std::string text;
    for (std::size_t i = 0; i < KINDS.size(); ++i) {
        // Written for an empty table too, so even an empty database gives four headings.
        text += fmt::format("{}\n{}\n", TYPE_INDICATOR_KEY, KINDS[i].name);
        for (const auto& [key, value] : _tables[i]) text += fmt::format("{}\n{}\n", key, FormatValue(value));
    }
    return text;
}

// The pointer leads into the table's vector, so it holds only until a key is added to that table
// or erased from it.
const Value* StorageDatabase::Find(const std::string& key, const Value& kind) {
    StorageDatabaseItem& table = GetValueTable(kind);
    const auto entry = FindEntry(table, key);
    return entry != table.end() ? &entry->second : nullptr;
}

void StorageDatabase::Set(const std::string& key, const Value& value) {
    // Comes first because it throws for a kind without a table, which `FormatValue` below could
    // not turn into text.
    StorageDatabaseItem& table = GetValueTable(value);
    if (key.empty() || key == TYPE_INDICATOR_KEY || HasLineBreak(key)) {
        throw std::invalid_argument(fmt::format("{:?} cannot be a key of the database", key));
    }
    if (HasLineBreak(FormatValue(value))) {
        throw std::invalid_argument(fmt::format("The text for \"{}\" has a line break", key));
    }
    if (const auto entry = FindEntry(table, key); entry != table.end()) {
        entry->second = value;
    } else {
        table.emplace_back(key, value);
    }
}

bool StorageDatabase::Erase(const std::string& key, const Value& kind) {
    return std::erase_if(GetValueTable(kind), [&](const auto& entry) { return entry.first == key; }) > 0;
}

// Alternative 0 has no table, so alternatives 1 to 4 map to tables 0 to 3: a text, alternative 1,
// goes to table 0. `KINDS` must keep the same order, since `ToText` pairs names and tables by
// position.
StorageDatabaseItem& StorageDatabase::GetValueTable(const Value& kind) {
    if (kind.index() == 0 || kind.index() > _tables.size()) {
        throw std::invalid_argument("The database keeps only texts, 32-bit integers, floats and booleans");
    }
    return _tables[kind.index() - 1];
}

}  // namespace Korvane::StorageDomain::Core
