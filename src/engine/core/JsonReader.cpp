/*
 * Parses JSON text and reads typed values from it, turning what does not fit into a `ContentError`
 * that names the place. `ParseJson` limits the nesting and, for content, has each parser event
 * followed to catch repeated keys, which the finished document could no longer show. Readers are
 * light views: each child refers to a value in the document and to its parent reader, and the way
 * from the root is put together only when an error needs it. The typed getters check first and
 * convert afterwards.
 */
#include "engine/core/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"

namespace Engine {

namespace {

constexpr int MAX_DEPTH = 64;

/// Follows the parser into the document, to name a key that an object repeats by its way from the root.
class RepeatedKeys {
public:
    explicit RepeatedKeys(std::string_view place) : _place(place) {}

    void Follow(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        // Counted before the new level is pushed, because an object or list that opens is an
        // element of the list around it.
        if (event == Event::object_start || event == Event::array_start || event == Event::value) CountElement();
        if (event == Event::object_start || event == Event::array_start)
            _open.push_back({event == Event::object_start});
        if (event == Event::object_end || event == Event::array_end) _open.pop_back();
        if (event != Event::key) return;
        Level& object = _open.back();
        std::string key = parsed.get<std::string>();
        // Cleared so that `Path` ends at the object itself: in {"a": {"b": 1, "b": 2}} the message
        // reads `a: "b" is written twice`.
        object.key.clear();
        if (!object.keys.insert(key).second) {
            throw ContentError(fmt::format("{}: {}\"{}\" is written twice; only one may be", _place, Path(), key));
        }
        object.key = std::move(key);
    }

private:
    struct Level {
        bool isObject;
        std::set<std::string, std::less<>> keys;
        std::string key;         ///< Of an object: the member being read.
        std::size_t length = 0;  ///< Of a list: the elements begun.
    };

    void CountElement() {
        if (!_open.empty() && !_open.back().isObject) ++_open.back().length;
    }

    /// As `JsonReader` names a place: "_collection[2].RewardInfo: ".
    std::string Path() const {
        std::string path;
        for (const Level& level : _open) {
            if (!level.isObject) {
                // `length` counts the elements begun, so while the third is read it is 3 and the
                // index is 2.
                path += fmt::format("[{}]", level.length - 1);
            } else if (!level.key.empty()) {
                path += (path.empty() ? "" : ".") + level.key;
            }
        }
        return path.empty() ? path : path + ": ";
    }

    std::string_view _place;
    std::vector<Level> _open;
};

}  // namespace

Object& ReadContext::Resolve(const JsonReader& reference, const TypeInfo&) {
    reference.Fail("a reference cannot be read here");
}

bool JsonReader::IsNull() const { return _value->is_null(); }
bool JsonReader::IsNumber() const { return _value->is_number(); }
bool JsonReader::IsText() const { return _value->is_string(); }
bool JsonReader::IsArray() const { return _value->is_array(); }
bool JsonReader::IsObject() const { return _value->is_object(); }

bool JsonReader::Bool() const {
    if (!_value->is_boolean()) Expect("true or false");
    return _value->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    if (!_value->is_number_integer()) Expect("a whole number");
    const auto value = _value->get<std::int64_t>();
    // An unsigned value above the signed range turns negative in the conversion:
    // 18446744073709551615 arrives as -1, and would pass a range that includes -1 without the last
    // test.
    if (value < min || value > max || (value < 0 && _value->is_number_unsigned())) {
        Expect(fmt::format("a number from {} to {}", min, max));
    }
    return value;
}

double JsonReader::Number() const {
    // The factor lets through the largest float written in rounded decimals, such as 3.4028235e38,
    // which is slightly above it as a double. It is small enough that narrowing still rounds down
    // to the largest float.
    if (!IsNumber() || std::abs(_value->get<double>()) > std::numeric_limits<float>::max() * 1.00000002) {
        Expect("a number");
    }
    return _value->get<double>();
}

const std::string& JsonReader::Text() const {
    if (!IsText()) Expect("a text");
    return _value->get_ref<const std::string&>();
}

int JsonReader::Enum(std::span<const std::string_view> names) const {
    // Outside strict reading any number that fits an int is taken, even one without a name. Strict
    // reading takes a number only if it belongs to a named member.
    if (IsNumber() && !_context->IsStrict) {
        return static_cast<int>(Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    std::vector<std::string_view> members;
    for (int i = 0; i < std::ssize(names); ++i) {
        // An empty name marks a value that has none; it is neither matched nor offered in the
        // message, but still takes up its number.
        if (names[i].empty()) continue;
        const int value = i + FIRST_NAMED_VALUE;
        if (IsText() ? Text() == names[i] : *_value == value) return value;
        members.push_back(names[i]);
    }
    Expect(fmt::format("one of {}", fmt::join(members, ", ")));
}

void JsonReader::Floats(std::span<float> values) const {
    // One number stands for all components: 2 read into three floats gives 2, 2, 2.
    if (IsNumber()) {
        std::ranges::fill(values, static_cast<float>(Number()));
        return;
    }
    if (!IsArray() || Size() != values.size()) Expect(fmt::format("{} numbers", values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>((*this)[i].Number());
}

std::size_t JsonReader::Size() const {
    if (!IsArray()) Expect("a list");
    return _value->size();
}

JsonReader JsonReader::operator[](std::size_t index) const {
    // `Size` also refuses what is not a list. Index 2 in a list of two fails with "expected a list
    // of at least 3, found a list of 2".
    if (index >= Size()) Expect(fmt::format("a list of at least {}", index + 1));
    return Child((*_value)[index], {}, index);
}

bool JsonReader::Has(std::string_view key) const {
    if (!IsObject()) Expect("an object");
    return _value->contains(key);
}

JsonReader JsonReader::Member(std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    const auto member = _value->find(key);
    // Passes on the document's own key, so the child does not depend on how long the caller keeps
    // its argument.
    return Child(member.value(), member.key(), 0);
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const {
    if (!IsObject()) Expect("an object");
    for (auto member = _value->begin(); member != _value->end(); ++member) {
        visit(member.key(), Child(member.value(), member.key(), 0));
    }
}

void JsonReader::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Place(), problem)); }

void JsonReader::Expect(std::string_view what) const {
    std::string found = IsArray() ? fmt::format("a list of {}", Size()) : "an object";
    // Replaces invalid UTF-8, since a strict dump would throw the library's exception in place of
    // this message.
    if (_value->is_primitive()) found = _value->dump(-1, ' ', false, Json::error_handler_t::replace);
    Fail(fmt::format("expected {}, found {}", what, found));
}

std::string JsonReader::Place() const {
    return _parent == nullptr ? _context->Place : fmt::format("{}: {}", _context->Place, Path());
}

JsonReader JsonReader::Child(const Json& value, std::string_view key, std::size_t index) const {
    JsonReader child(value, *_context);
    // The child keeps a bare pointer, so its parent reader must stay alive and in place for as
    // long as the child is used.
    child._parent = this;
    child._key = key;
    child._index = index;
    return child;
}

std::string JsonReader::Path() const {
    if (_parent == nullptr) return {};
    const std::string above = _parent->Path();
    // An index follows directly and a key after a dot, except at the start: member `a`, its
    // element 2 and that one's member `b` give `a[2].b`.
    if (_parent->IsArray()) return fmt::format("{}[{}]", above, _index);
    return above.empty() ? std::string(_key) : fmt::format("{}.{}", above, _key);
}

Json ParseJson(std::string_view text, std::string_view place, bool isContent) {
    RepeatedKeys repeated(place);
    try {
        return Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth > MAX_DEPTH) throw ContentError(fmt::format("{}: nested deeper than {}", place, MAX_DEPTH));
            // Elsewhere a repeated key is let through; the depth limit above holds for both.
            if (isContent) repeated.Follow(event, parsed);
            return true;
        });
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();  // Led by the library's own error code in brackets.
        throw ContentError(fmt::format("{}: {}", place, what.substr(what.find("] ") + 2)));
    }
}

}  // namespace Engine
