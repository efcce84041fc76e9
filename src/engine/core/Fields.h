#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Codec.h"

/// The kinds of field that `TypeBuilder` makes.
namespace Engine::Detail {

template <class Value>
inline constexpr int CHANNELS_OF = 0;
template <class Value>
requires(Codec<Value>::CHANNELS > 0) inline constexpr int CHANNELS_OF<Value> = Codec<Value>::CHANNELS;

template <class Owner, class Value>
class MemberField : public FieldInfo {
public:
    MemberField(std::string_view name, Value Owner::*member) : FieldInfo(name), _member(member) {}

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
        if constexpr (CHANNELS_OF<Value> != 0) In(owner) = Codec<Value>::FromChannels(channels);
    }

protected:
    Value& In(void* owner) const { return static_cast<Owner*>(owner)->*_member; }
    const Value& In(const void* owner) const { return static_cast<const Owner*>(owner)->*_member; }

private:
    Value Owner::*_member;
};

/// A number that content must keep within bounds, as one that sizes memory or work must be.
template <class Owner, class Value>
class RangedField final : public MemberField<Owner, Value> {
public:
    RangedField(std::string_view name, Value Owner::*member, Value least, Value most)
        : MemberField<Owner, Value>(name, member), _least(least), _most(most) {}

    void Read(void* owner, const JsonReader& json) const override {
        Value value{};
        Codec<Value>::Read(json, value);
        // Written so that a number that is not a number is refused too.
        if (!(value >= _least && value <= _most)) {
            throw std::out_of_range(fmt::format("expected a number from {} to {}, found {}", _least, _most, value));
        }
        this->In(owner) = value;
    }

private:
    Value _least;
    Value _most;
};

template <class Owner, class Getter, class Setter>
class AccessorField final : public FieldInfo {
public:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const Owner&>>;

    AccessorField(std::string_view name, Getter getter, Setter setter)
        : FieldInfo(name), _getter(getter), _setter(setter) {}

    void Read(void* owner, const JsonReader& json) const override {
        Value value = Get(owner);
        Codec<Value>::Read(json, value);
        Set(owner, value);
    }
    void Write(const void* owner, JsonWriter& json) const override {
        json.Key(Name);
        Codec<Value>::Write(json, Get(owner));
    }
    void Copy(const void* from, void* owner, const CopyMap& copies) const override {
        Value value{};
        Codec<Value>::Copy(Get(from), value, copies);
        Set(owner, value);
    }
    int Channels() const override { return CHANNELS_OF<Value>; }
    void Animate(void* owner, const Vec4& channels) const override {
        if constexpr (CHANNELS_OF<Value> != 0) Set(owner, Codec<Value>::FromChannels(channels));
    }

private:
    Value Get(const void* owner) const { return std::invoke(_getter, *static_cast<const Owner*>(owner)); }
    void Set(void* owner, const Value& value) const { std::invoke(_setter, *static_cast<Owner*>(owner), value); }

    Getter _getter;
    Setter _setter;
};

template <class Owner, class Parameter>
class ShorthandField final : public FieldInfo {
public:
    ShorthandField(std::string_view name, void (Owner::*setter)(Parameter)) : FieldInfo(name), _setter(setter) {}

    void Read(void* owner, const JsonReader& json) const override {
        std::remove_cvref_t<Parameter> value{};
        Codec<decltype(value)>::Read(json, value);
        (static_cast<Owner*>(owner)->*_setter)(value);
    }

private:
    void (Owner::*_setter)(Parameter);
};

class InheritedField final : public FieldInfo {
public:
    InheritedField(std::shared_ptr<const FieldInfo> field, void* (*toBase)(void*))
        : FieldInfo(field->Name), _field(std::move(field)), _toBase(toBase) {}

    void Read(void* owner, const JsonReader& json) const override { _field->Read(Base(owner), json); }
    void Write(const void* owner, JsonWriter& json) const override { _field->Write(Base(owner), json); }
    void Copy(const void* from, void* owner, const CopyMap& copies) const override {
        _field->Copy(Base(from), Base(owner), copies);
    }
    int Channels() const override { return _field->Channels(); }
    void Animate(void* owner, const Vec4& channels) const override { _field->Animate(Base(owner), channels); }

private:
    void* Base(const void* owner) const { return _toBase(const_cast<void*>(owner)); }

    std::shared_ptr<const FieldInfo> _field;
    void* (*_toBase)(void*);
};

}  // namespace Engine::Detail
