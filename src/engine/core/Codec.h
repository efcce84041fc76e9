/*
 * Turns a C++ type, at compile time, into the code that reads it from JSON, writes it back and
 * copies it between objects. Optionals, vectors and maps pass each element to the codec of its own
 * type, so nested values unfold recursively, while a type without a specialisation goes field by
 * field through its `TypeInfo`. The `CopyMap` travels down through every container unchanged,
 * because the codec for `Ref` needs it to redirect references. Codecs hold no state: all of their
 * functions are static.
 */
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

/// How a value of type `T` is read, written and copied. This form serves records that have a `Describe`;
/// specialise it for a type with a spelling of its own.
template <class T>
struct Codec {
    static void Read(const JsonReader& json, T& value) { TypeOf<T>().ReadFields(&value, json); }
    static void Write(JsonWriter& json, const T& value) { TypeOf<T>().WriteFields(&value, json); }
    static void Copy(const T& from, T& to, const CopyMap& copies) { TypeOf<T>().CopyFields(&from, &to, copies); }
};

/// The base of a codec whose values hold no references.
template <class T>
struct PlainCodec {
    // Reached when a derived codec declares no `Write` of its own, as the one for `Ref` below:
    // such a value can be read and copied, but writing it throws.
    static void Write(JsonWriter&, const T&) { throw std::logic_error("This value is authored only"); }
    // Ignores the map, so a type that contains a `Ref` must hide this with its own `Copy`, or the
    // copy would still point at the originals.
    static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
};

template <>
struct Codec<bool> : PlainCodec<bool> {
    // Declaring `CHANNELS` is what makes a type animatable: the fields look for this constant and
    // then call `FromChannels`.
    static constexpr int CHANNELS = 1;
    // A track crossing from 0 to 1 flips the value at the halfway point: 0.49 is false, 0.5 is
    // true.
    static bool FromChannels(const Vec4& channels) { return channels.x >= 0.5f; }
    static void Read(const JsonReader& json, bool& value) { value = json.Bool(); }
    static void Write(JsonWriter& json, bool value) { json.Bool(value); }
};

// `bool` is integral too, but its full specialisation above takes precedence over this one.
template <std::integral T>
struct Codec<T> : PlainCodec<T> {
    static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "Does not fit a signed 64-bit integer");
    static void Read(const JsonReader& json, T& value) {
        // The limits are those of `T`, such as 0 to 255 for `std::uint8_t`, so a number within
        // them survives the cast unchanged.
        value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(JsonWriter& json, T value) { json.Integer(value); }
};

template <std::floating_point T>
struct Codec<T> : PlainCodec<T> {
    static constexpr int CHANNELS = 1;
    static T FromChannels(const Vec4& channels) { return channels.x; }
    static void Read(const JsonReader& json, T& value) { value = static_cast<T>(json.Number()); }
    static void Write(JsonWriter& json, T value) { json.Number(value); }
};

/// Authored by name, stored by number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
    // The name table starts at `FIRST_NAMED_VALUE`, so entry 0 belongs to the value -1. The result
    // is cast as it stands and must therefore be the member's value, not its index in the table.
    static void Read(const JsonReader& json, T& value) { value = static_cast<T>(json.Enum(EnumNames<T>())); }
    static void Write(JsonWriter& json, T value) { json.Integer(static_cast<std::int64_t>(value)); }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
    static void Read(const JsonReader& json, std::string& value) { value = json.Text(); }
    static void Write(JsonWriter& json, const std::string& value) { json.Text(value); }
};

template <glm::length_t N>
struct Codec<glm::vec<N, float>> : PlainCodec<glm::vec<N, float>> {
    using Vector = glm::vec<N, float>;
    static constexpr int CHANNELS = N;
    static Vector FromChannels(const Vec4& channels) { return Vector(channels); }
    // Fills the vector in place, treating its components as `N` consecutive floats from `x` on.
    static void Read(const JsonReader& json, Vector& value) { json.Floats({&value.x, N}); }
    static void Write(JsonWriter& json, const Vector& value) { json.Floats({&value.x, N}); }
};

/// "#RRGGBB", "#RRGGBBAA" or four numbers.
template <>
struct Codec<Color> : PlainCodec<Color> {
    static constexpr int CHANNELS = 4;
    static Color FromChannels(const Vec4& channels) { return Color::FromVec4(channels); }
    static void Read(const JsonReader& json, Color& value) {
        Vec4 channels;
        if (!json.IsText()) Codec<Vec4>::Read(json, channels);
        const std::optional<Color> color = json.IsText() ? Color::Parse(json.Text()) : Color::FromVec4(channels);
        // Only a text that does not parse gets here, since four numbers always make a colour. The
        // next line relies on this call not returning.
        if (!color) json.Expect("a colour such as \"#FFCC00\"");
        value = *color;
    }
    static void Write(JsonWriter& json, const Color& value) { Codec<Vec4>::Write(json, value.ToVec4()); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonReader& json, std::optional<T>& value) {
        // `emplace` starts from a fresh `T`, so whatever the JSON leaves out gets its default and
        // not the former value.
        json.IsNull() ? value.reset() : Codec<T>::Read(json, value.emplace());
    }
    static void Write(JsonWriter& json, const std::optional<T>& value) {
        value ? Codec<T>::Write(json, *value) : json.Null();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        from ? Codec<T>::Copy(*from, to.emplace(), copies) : to.reset();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const JsonReader& json, std::vector<T>& values) {
        // Replaces the old elements instead of reusing them, so each one is read onto a default
        // value.
        values = std::vector<T>(json.Size());
        for (std::size_t i = 0; i < values.size(); ++i) Codec<T>::Read(json[i], values[i]);
    }
    static void Write(JsonWriter& json, const std::vector<T>& values) {
        json.BeginArray();
        for (const T& value : values) Codec<T>::Write(json, value);
        json.EndArray();
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(from[i], to[i], copies);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static void Read(const JsonReader& json, Map& values) {
        // Keys that the JSON does not mention disappear; nothing is merged with the former
        // content.
        values.clear();
        json.ForEachMember(
            [&](const std::string& key, const JsonReader& value) { Codec<T>::Read(value, values[key]); });
    }
    static void Write(JsonWriter& json, const Map& values) {
        json.BeginObject();
        for (const auto& [key, value] : values) {
            json.Key(key);
            Codec<T>::Write(json, value);
        }
        json.EndObject();
    }
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) Codec<T>::Copy(value, to[key], copies);
    }
};

/// An asset, a template or an object of the same tree; see docs/content.md for the spellings.
template <class T>
struct Codec<Ref<T>> : PlainCodec<Ref<T>> {
    static void Read(const JsonReader& json, Ref<T>& value) {
        value = json.IsNull() ? nullptr : Cast<T>(&json.Context().Resolve(json, TypeOf<T>()));
    }
    // A reference to an object that is being copied too moves to its copy; any other stays on the
    // original. A copied panel thus refers to its own copied label but shares its font. The map
    // must hold all the copies before this runs, or references to late ones stay behind.
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        const auto copy = copies.find(Cast<Object>(from.Get()));
        to = copy != copies.end() ? Cast<T>(copy->second) : from.Get();
    }
};

}  // namespace Engine
