#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeBuilder.h"

/// Stored data to and from JSON text, by the described fields. Any thread may call these.
namespace Engine::JsonMapper {

/// Compact, with the fields in the order of their description and enumerations as numbers.
std::string ToJson(const void* instance, const TypeInfo& type);

/// Unknown keys are passed over and absent fields left alone. A text that does not fit throws `ContentError`.
void Fill(void* instance, const TypeInfo& type, std::string_view text);

/// A new, default-constructed object of that class, filled from the text.
std::unique_ptr<Object> FromJson(std::string_view text, const TypeInfo& type);

template <class T>
std::string ToJson(const T& value) {
    return ToJson(&value, TypeOf<T>());
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    Fill(&value, TypeOf<T>(), text);
    return value;
}

}  // namespace Engine::JsonMapper
