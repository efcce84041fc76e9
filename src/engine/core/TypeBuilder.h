#pragma once

#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/core/Codec.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

/// A lower bound that a ranged field's number must exceed, as in `Field("size", &T::_size, Above(0.0f), 20.0f)`.
template <class Value>
struct Above {
    explicit Above(Value least) : value(least) {}
    Value value;
};

/// The rule of a text field that content may not leave empty.
struct NotEmpty {};
inline constexpr NotEmpty NOT_EMPTY{};

/// As the upper bound of a ranged field: there is none but what the type holds.
template <class Value>
inline constexpr Value NO_LIMIT = std::numeric_limits<Value>::max();

namespace Detail {

template <class Parameter>
using ServiceOf = std::remove_cvref_t<std::remove_pointer_t<Parameter>>;

/// A pointer parameter may go without; a reference parameter must be given.
template <class Parameter>
Parameter ToParameter(Object* argument) {
    auto* service = Cast<ServiceOf<Parameter>>(argument);
    if (argument != nullptr && service == nullptr) {
        throw InvalidCastError("The argument is not a " + TypeOf<ServiceOf<Parameter>>().FullName);
    }
    if constexpr (std::is_pointer_v<Parameter>) {
        return service;
    } else {
        if (service == nullptr) throw NullReferenceError("There is no " + TypeOf<ServiceOf<Parameter>>().FullName);
        return *service;
    }
}

template <class... Parameters, class Function>
auto CallWith(ObjectArguments arguments, Function function) {
    if (arguments.size() != sizeof...(Parameters)) throw std::invalid_argument("Wrong number of arguments");
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return function(ToParameter<Parameters>(arguments[Index])...);
    }
    (std::index_sequence_for<Parameters...>());
}

}  // namespace Detail

/// What a class is handed in `static void Describe(TypeBuilder<T>& type)`, to list what it has. That one description
/// serves content loading, template copying, saving, animation and the service container. Interfaces need no listing.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

    /// Takes over the fields and injected properties that a base class describes.
    template <class Base>
    TypeBuilder& Extends() {
        for (const auto& field : TypeOf<Base>().Fields) {
            _type.Fields.push_back(std::make_shared<Detail::InheritedField>(
                field, [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); }));
        }
        for (const PropertyInfo& property : TypeOf<Base>().Properties) _type.Properties.push_back(property);
        return *this;
    }

    /// A data member that is authored, stored and copied.
    template <class Value, class Class>
    TypeBuilder& Field(std::string_view name, Value Class::*member) {
        return Add(new Detail::MemberField<T, Value>(name, member));
    }

    /// The same for a number that content must keep from `least` to `most`; one outside is a content error, and so
    /// is leaving the field out while its default is outside. `NO_LIMIT<Value>` as `most` leaves it open above.
    template <class Value, class Class>
    TypeBuilder& Field(std::string_view name, Value Class::*member, Value least, Value most) {
        return Ruled(name, member, Detail::NumberRule<Value>{least, most});
    }

    /// The same for a number that must be above `least`: a size or a count of steps, of which none will not do.
    template <class Value, class Class>
    TypeBuilder& Field(std::string_view name, Value Class::*member, Above<Value> least, Value most) {
        return Ruled(name, member, Detail::NumberRule<Value>{least.value, most, true});
    }

    /// The same for a text that content must give and not leave empty.
    template <class Class>
    TypeBuilder& Field(std::string_view name, std::string Class::*member, NotEmpty /*rule*/) {
        return Ruled(name, member, Detail::TextRule{});
    }

    /// The same through accessors. The setter runs before the object wakes, and may refuse with a `std::logic_error`.
    template <class Getter, class Setter>
    TypeBuilder& Field(std::string_view name, Getter getter, Setter setter) {
        return Add(new Detail::AccessorField<T, Getter, Setter>(name, getter, setter));
    }

    /// A key that content may use to set other fields in one go. It is never copied or stored.
    template <class Parameter>
    TypeBuilder& Shorthand(std::string_view name, void (T::*setter)(Parameter)) {
        return Add(new Detail::ShorthandField<T, Parameter>(name, setter));
    }

    /// The constructor's parameters, as pointers or references to services. Not needed for a default constructor.
    template <class... Parameters>
    TypeBuilder& Constructor() {
        _type.Constructor = {{&TypeOf<Detail::ServiceOf<Parameters>>...}, [](ObjectArguments arguments) {
                                 return Detail::CallWith<Parameters...>(arguments, [](Parameters... services) {
                                     return std::unique_ptr<Object>(new T(services...));
                                 });
                             }};
        return *this;
    }

    /// A pointer or `Ref` member that the container fills with the service of its type.
    template <class Pointer, class Class>
    TypeBuilder& Inject(Pointer Class::*member) {
        using Service = std::remove_reference_t<decltype(*std::declval<Pointer>())>;
        _type.Properties.push_back({&TypeOf<Service>, [member](Object& owner, Object& value) {
                                        static_cast<T&>(owner).*member = Detail::ToParameter<Service*>(&value);
                                    }});
        return *this;
    }

    /// A method that is found by name and called with services.
    template <class Result, class Class, class... Parameters>
    TypeBuilder& Method(std::string_view name, Result (Class::*method)(Parameters...)) {
        _type.Methods.push_back({std::string(name),
                                 {&TypeOf<Detail::ServiceOf<Parameters>>...},
                                 [method](Object& owner, ObjectArguments arguments) {
                                     Detail::CallWith<Parameters...>(arguments, [&](Parameters... services) {
                                         (static_cast<T&>(owner).*method)(services...);
                                     });
                                 }});
        return *this;
    }

    /// A static text that is found by name; it may be private to the class.
    TypeBuilder& Text(std::string_view name, std::string (*read)()) {
        _type.Texts.push_back({std::string(name), read});
        return *this;
    }

    /// An asset that is decoded from files with these extensions (".ogg").
    TypeBuilder& DecodedFrom(std::vector<std::string> extensions,
                             std::unique_ptr<T> (*decode)(std::string bytes, std::string_view extension)) {
        _type.Format = {std::move(extensions), decode};
        return *this;
    }

private:
    template <class Value, class Class, class Rule>
    TypeBuilder& Ruled(std::string_view name, Value Class::*member, Rule rule) {
        return Add(new Detail::RuledField<T, Value, Rule>(name, member, std::move(rule)));
    }

    TypeBuilder& Add(const FieldInfo* field) {
        _type.Fields.emplace_back(field);
        return *this;
    }

    TypeInfo& _type;
};

/// The description of `T`, made on first use. A class without a `Describe` of its own has a name and no fields.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo description(typeid(T), [](TypeInfo& type) {
        type.IsComponent = std::is_base_of_v<Component, T>;
        type.IsAsset = std::is_base_of_v<Asset, T>;
        if constexpr (std::is_polymorphic_v<T>) {
            type.IsInstance = [](const Object& object) { return Cast<const T>(&object) != nullptr; };
        }
        TypeBuilder<T> builder(type);
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            builder.template Constructor<>();
        }
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    });
    return description;
}

/// Lets content name these components and assets.
template <class... T>
void RegisterTypes() {
    (TypeRegistry::Add(TypeOf<T>()), ...);
}

}  // namespace Engine
