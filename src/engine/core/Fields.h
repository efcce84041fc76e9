/*
 * Gives each described member of a type a uniform, untyped interface: owners arrive as `void*`,
 * and every field object casts them back to the class it was made for and leaves the value itself
 * to `Codec`. The variants differ in how they reach the value: directly, directly under a rule,
 * through a getter and setter, through a setter alone, or through a base class. Fields keep no
 * data of any owner, so one field object serves all instances. The caller must pass an owner of
 * the right class, since nothing here can check it.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Codec.h"

/// The kinds of field that `TypeBuilder` makes.
namespace Engine::Detail {

// Zero means that the type cannot be animated.
template <class Value>
inline constexpr int CHANNELS_OF = 0;
// For a codec without `CHANNELS` the constraint is simply not met, and the zero above applies.
// `Vec3` gives 3, `std::string` gives 0.
template <class Value>
requires(Codec<Value>::CHANNELS > 0) inline constexpr int CHANNELS_OF<Value> = Codec<Value>::CHANNELS;

template <class Owner, class Value>
class MemberField : public FieldInfo {
public:
    MemberField(std::string_view name, Value Owner::*member) : FieldInfo(name), _member(member) {}

    // Reads straight into the member, so a codec that fails halfway can leave it partly changed.
    void Read(void* owner, const JsonReader& json) const override { Codec<Value>::Read(json, In(owner)); }
    void Write(const void* owner, JsonWriter& json) const override {
        json.Key(Name);
        Codec<Value>::Write(json, In(owner));
    }
    void Copy(const void* from, void* owner, const CopyMap& copies) const override {
        Codec<Value>::Copy(In(from), In(owner), copies);
    }
    int Channels() const override { return CHANNELS_OF<Value>; }
    void Animate(void* owner, const Vec4& channels) const override {
        // Discarded at compile time for types without channels, whose codecs have no
        // `FromChannels`; for them the call does nothing.
        if constexpr (CHANNELS_OF<Value> != 0) In(owner) = Codec<Value>::FromChannels(channels);
    }

protected:
    // Correct only if the pointer was made from an `Owner*`. A derived object must be converted
    // first, which `InheritedField` does.
    Value& In(void* owner) const { return static_cast<Owner*>(owner)->*_member; }
    const Value& In(const void* owner) const { return static_cast<const Owner*>(owner)->*_member; }

private:
    Value Owner::*_member;
};

/// The numbers that content may give a field: from `least` to `most`, or above `least` if it is excluded.
template <class Value>
struct NumberRule {
    static_assert(std::is_arithmetic_v<Value>, "Only a number has a range");

    /// Nothing if the value keeps to the rule. Written so that a number that is not a number is refused too.
    std::optional<std::string> Refusal(Value value) const {
        if ((isLeastExcluded ? value > least : value >= least) && value <= most) return std::nullopt;
        return fmt::format("expected {}, found {}", Expected(), value);
    }

    std::string Expected() const {
        // The type's largest value stands for no upper limit and is left out of the text: a least
        // of 1 alone reads "a number of at least 1", while 1 and 8 read "a number from 1 to 8".
        const bool isUnbounded = most == std::numeric_limits<Value>::max();
        if (isLeastExcluded) {
            return isUnbounded ? fmt::format("a number above {}", least)
                               : fmt::format("a number above {} and at most {}", least, most);
        }
        return isUnbounded ? fmt::format("a number of at least {}", least)
                           : fmt::format("a number from {} to {}", least, most);
    }

    Value least;
    Value most;
    bool isLeastExcluded = false;
};

/// A text that content may not leave empty: a name that other content looks its owner up by.
struct TextRule {
    // Only the length counts: a single space passes.
    std::optional<std::string> Refusal(const std::string& value) const {
        if (!value.empty()) return std::nullopt;
        return fmt::format("expected {}, found \"\"", Expected());
    }
    std::string Expected() const { return "a text that is not empty"; }
};

/// A value that content must keep to a rule, as a number that sizes memory or work, or that the game divides or
/// counts by, must. Content that leaves the field out must give it if its default breaks the rule.
template <class Owner, class Value, class Rule>
class RuledField final : public MemberField<Owner, Value> {
public:
    RuledField(std::string_view name, Value Owner::*member, Rule rule)
        : MemberField<Owner, Value>(name, member), _rule(std::move(rule)) {}

    void Read(void* owner, const JsonReader& json) const override {
        // Read into a local first, so that a refused value never reaches the owner.
        Value value{};
        Codec<Value>::Read(json, value);
        if (const auto refusal = _rule.Refusal(value)) throw std::out_of_range(*refusal);
        this->In(owner) = std::move(value);
    }

    // Tests what the owner holds now. With a least of 1, a member still at 0 yields "a number of
    // at least 1", and one at 5 yields nothing.
    std::optional<std::string> Requirement(const void* owner) const override {
        if (!_rule.Refusal(this->In(owner))) return std::nullopt;
        return _rule.Expected();
    }

private:
    Rule _rule;
};

// For a value that may only change through its setter, so that whatever the setter does besides
// storing also happens on reading, copying and animating.
template <class Owner, class Getter, class Setter>
class AccessorField final : public FieldInfo {
public:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const Owner&>>;

    AccessorField(std::string_view name, Getter getter, Setter setter)
        : FieldInfo(name), _getter(getter), _setter(setter) {}

    void Read(void* owner, const JsonReader& json) const override {
        // Starts from the current value, so parts that the codec leaves untouched keep it. The
        // setter runs once, after the whole value has been read, and not at all if reading throws.
        Value value = Get(owner);
        Codec<Value>::Read(json, value);
        Set(owner, value);
    }
    void Write(const void* owner, JsonWriter& json) const override {
        json.Key(Name);
        Codec<Value>::Write(json, Get(owner));
    }
    void Copy(const void* from, void* owner, const CopyMap& copies) const override {
        // The codec fills a separate value, with references already redirected, before the
        // target's setter sees it.
        Value value{};
        Codec<Value>::Copy(Get(from), value, copies);
        Set(owner, value);
    }
    int Channels() const override { return CHANNELS_OF<Value>; }
    void Animate(void* owner, const Vec4& channels) const override {
        if constexpr (CHANNELS_OF<Value> != 0) Set(owner, Codec<Value>::FromChannels(channels));
    }

private:
    // `std::invoke` accepts a pointer to a member function as well as a callable that takes the
    // owner.
    Value Get(const void* owner) const { return std::invoke(_getter, *static_cast<const Owner*>(owner)); }
    void Set(void* owner, const Value& value) const { std::invoke(_setter, *static_cast<Owner*>(owner), value); }

    Getter _getter;
    Setter _setter;
};

// An input-only spelling: it overrides `Read` alone, so `FieldInfo`'s own behaviour holds for
// writing, copying and animating.
template <class Owner, class Parameter>
class ShorthandField final : public FieldInfo {
public:
    ShorthandField(std::string_view name, void (Owner::*setter)(Parameter)) : FieldInfo(name), _setter(setter) {}

    void Read(void* owner, const JsonReader& json) const override {
        // The parameter may be a const reference, so its plain type is used for the local. That
        // local dies when `Read` returns, so a setter must not keep a reference to it.
        std::remove_cvref_t<Parameter> value{};
        Codec<decltype(value)>::Read(json, value);
        (static_cast<Owner*>(owner)->*_setter)(value);
    }

private:
    void (Owner::*_setter)(Parameter);
};

// Presents a base class's field as one of a derived class by converting the owner before each
// call. The wrapped field is shared, not duplicated.
class InheritedField final : public FieldInfo {
public:
    // `field->Name` is read before `field` is moved from, because the base class is initialised
    // ahead of the members.
    InheritedField(std::shared_ptr<const FieldInfo> field, void* (*toBase)(void*))
        : FieldInfo(field->Name), _field(std::move(field)), _toBase(toBase) {}

    void Read(void* owner, const JsonReader& json) const override { _field->Read(Base(owner), json); }
    void Write(const void* owner, JsonWriter& json) const override { _field->Write(Base(owner), json); }
    void Copy(const void* from, void* owner, const CopyMap& copies) const override {
        _field->Copy(Base(from), Base(owner), copies);
    }
    int Channels() const override { return _field->Channels(); }
    void Animate(void* owner, const Vec4& channels) const override { _field->Animate(Base(owner), channels); }
    // Passed on so that a rule set on a base class's field also binds the classes derived from it.
    std::optional<std::string> Requirement(const void* owner) const override {
        return _field->Requirement(Base(owner));
    }

private:
    // A base need not lie at the start of the derived object, so the address may shift and a plain
    // reuse of the `void*` would be wrong. Constness is dropped only to fit `_toBase`; the const
    // callers pass the result on as const again.
    void* Base(const void* owner) const { return _toBase(const_cast<void*>(owner)); }

    std::shared_ptr<const FieldInfo> _field;
    void* (*_toBase)(void*);
};

}  // namespace Engine::Detail
