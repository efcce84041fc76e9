/*
 * Damages bytes and JSON documents at random, with a preference for values that are extreme or
 * that occur elsewhere in the content. Learn gathers examples by key, and ValueFor and OddValue
 * draw on them later. The JSON changes work on the flat list from ValuesIn, whose pointers lead
 * into the document and last only until its structure changes.
 */
#include "Mutator.h"

#include <array>
#include <nlohmann/json.hpp>

namespace Fuzz {

// Stores pointers rather than copies, so the example must outlive the mutator's use of it,
// unchanged. Array elements are searched but not stored under a key of their own.
void Mutator::Learn(const Json& example) {
    if (!example.is_structured()) return;
    for (const auto& [key, value] : example.items()) {
        if (example.is_object()) _examples[key].push_back(&value);
        Learn(value);
    }
}

void Mutator::MutateBytes(std::string& bytes) {
    using namespace std::string_view_literals;
    // Extreme lengths and floats, byte-order marks, broken UTF-8, and line ends.
    static constexpr std::array tokens{"\0\0\0\0"sv,
                                       "\xFF\xFF\xFF\xFF"sv,
                                       "\xFF\xFF\xFF\x7F"sv,
                                       "\xFF\xFF\x7F\x7F"sv,
                                       "\0\0\x80\x7F"sv,
                                       "\xEF\xBB\xBF"sv,
                                       "\xFF\xFE"sv,
                                       "\xFE\xFF"sv,
                                       "\xED\xA0\x80"sv,
                                       "\xF4\x90"sv,
                                       "\n"sv,
                                       "\r"sv,
                                       "-"sv,
                                       "e99"sv,
                                       "nan"sv};
    do {
        // One time in four the place is among the first 48 bytes, so that the start of a long file
        // is hit often. It may equal the size, where inserting and replacing append.
        const std::size_t at = Below(OneIn(4) ? std::min<std::size_t>(bytes.size() + 1, 48) : bytes.size() + 1);
        const std::string_view token = Pick(tokens);
        const std::size_t length = Below(32);
        switch (Below(8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(Below(bytes.size() + 1), length)); break;
            case 3: bytes.insert(at, token); break;
            case 4:
            case 5: bytes.replace(at, token.size(), token); break;
            default: bytes.replace(at, 1, 1, static_cast<char>(Below(256)));
        }
    } while (OneIn(2));
}

void Mutator::MutateJson(Json& document) {
    do {
        // The list is built anew each round, because the last change may have removed or moved
        // values.
        const auto values = ValuesIn(document);
        const auto& [key, value] = Pick(values);
        MutateValue(key, *value);
    } while (!OneIn(3));
}

void Mutator::MutateNumbers(Json& document) {
    auto numbers = ValuesIn(document);
    std::erase_if(numbers, [](const auto& entry) { return !entry.second->is_number(); });
    // With 40 numbers, one to six replacements are made. Swapping a number for a number leaves the
    // structure alone, so one list serves them all.
    for (std::size_t left = 1 + Below(1 + numbers.size() / 8); left > 0 && !numbers.empty(); --left) {
        Json& number = *Pick(numbers).second;
        number = OddNumber(number.is_number_integer());
    }
}

Json Mutator::ValueFor(const std::string& key) {
    const auto known = _examples.find(key);
    return known != _examples.end() && !OneIn(4) ? *Pick(known->second) : OddValue();
}

Json Mutator::OddValue() {
    static const Json values = Json::parse(
        R"([null, true, false, "", ".", "..", "a/b", "@", 1e300, 18446744073709551615, [], [[]], [0, 0], {}, [{}]])");
    if (OneIn(2)) return OddNumber(OneIn(2));
    // Picks a key first and then one of its examples, so rare keys come up as often as common
    // ones.
    return OneIn(3) && !_examples.empty() ? *Pick(Pick(_examples).second) : Pick(values);
}

Json Mutator::OddNumber(bool isWhole) {
    static constexpr std::array whole{0, -1, 1, 2, 3, 255, 1000, INT32_MAX, INT32_MIN};
    // Includes values at the edge of a float's range: 1e-44 is below its smallest normal value and
    // 3e38 just under its largest. 1e19 no longer fits a signed 64-bit integer.
    static constexpr std::array real{0.0, -1.0, 0.5, 1e-4, 1e-20, 1e-44, 1e4, 1e9, 1e19, 3e38, -3e38};
    return isWhole ? Json(Pick(whole)) : Json(Pick(real));
}

// The order of the cases matters: numbers that skip the first one, strings, nulls and empty
// containers all end in ValueFor, so the last two cases can count on at least one element.
void Mutator::MutateValue(const std::string& key, Json& value) {
    if (value.is_number() && !OneIn(8)) {
        value = OddNumber(value.is_number_integer() && !OneIn(4));
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (!value.is_structured() || value.empty() || OneIn(4)) {
        value = ValueFor(key);
    } else if (value.is_array() && OneIn(2)) {
        // Copies the element first, as the array may move its elements when it grows.
        value.push_back(Json(Pick(value)));
    } else {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(Below(value.size()))));
    }
}

// Lists the document itself first, then its contents level by level. Array elements carry the key
// of their array, so {"sizes": [1, 2]} yields "sizes" three times, and ValueFor can find fitting
// examples for them.
std::vector<std::pair<std::string, Json*>> ValuesIn(Json& document) {
    std::vector<std::pair<std::string, Json*>> values{{"", &document}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A copy, not a reference, since appending below may reallocate the list.
        const auto [above, parent] = values[i];
        if (!parent->is_structured()) continue;
        for (const auto& [key, value] : parent->items()) values.emplace_back(parent->is_object() ? key : above, &value);
    }
    return values;
}

// Invalid UTF-8 is replaced, where the default handler would throw.
std::string ToText(const Json& document) { return document.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Fuzz
