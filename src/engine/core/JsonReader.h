#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

class JsonReader;
class Object;
class TypeInfo;

/// What a document is read against: where it came from, and what its references mean.
class ReadContext {
public:
    /// `place` leads every error text. Stored data (`isStrict` false) may hold keys and numbers unknown to this build.
    ReadContext(std::string place, bool isStrict) : Place(std::move(place)), IsStrict(isStrict) {}
    virtual ~ReadContext() = default;

    /// The object of type `wanted` that a reference stands for. Stored data has no references.
    virtual Object& Resolve(const JsonReader& reference, const TypeInfo& wanted);

    std::string Place;
    bool IsStrict;
};

/// One value of a JSON document, and the way to it. Whatever does not fit throws `ContentError` naming that place.
/// A reader refers to the reader that it came from, and must not outlive it.
class JsonReader {
public:
    JsonReader(const Json& value, ReadContext& context) : _value(&value), _context(&context) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    const std::string& Text() const;
    /// A name from `EnumNames`, or an integer.
    int Enum(std::span<const std::string_view> names) const;
    /// An array of exactly that many numbers, or one number that stands for all of them.
    void Floats(std::span<float> values) const;

    /// The length of an array.
    std::size_t Size() const;
    JsonReader operator[](std::size_t index) const;

    bool Has(std::string_view key) const;
    JsonReader Member(std::string_view key) const;
    /// In the order in which they were written.
    void ForEachMember(const std::function<void(const std::string& key, const JsonReader& value)>& visit) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected <what>, found ...".
    [[noreturn]] void Expect(std::string_view what) const;

    /// The file and the path to this value.
    std::string Place() const;
    const Json& Value() const { return *_value; }
    ReadContext& Context() const { return *_context; }

private:
    JsonReader Child(const Json& value, std::string_view key, std::size_t index) const;
    std::string Path() const;

    const Json* _value;
    ReadContext* _context;
    const JsonReader* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
};

/// Throws `ContentError`, led by `place`, for bad syntax or absurd nesting; and, in content (`isContent`), for a key
/// that an object has twice, of which the last would win without a word.
Json ParseJson(std::string_view text, std::string_view place, bool isContent = false);

}  // namespace Engine
