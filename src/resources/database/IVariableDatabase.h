#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Prelude.h"

namespace Korvane::ResourceDomain::Abstraction {

using VariableValue = std::variant<std::string, float, int>;

/// The authored data assets and variables, by their exact names.
class IVariableDatabase {
public:
    virtual ~IVariableDatabase() = default;

    /// Null if it is no `T`; null after an error line if there is none of that name.
    template <class T>
    Ref<T> GetDataObject(std::string_view key) const {
        return Cast<T>(FindDataObject(key));
    }

    /// `T()` if there is none of that name. Throws `InvalidCastError` unless `T` is exactly the variable's type.
    template <class T>
    T GetVariable(std::string_view variableKey) const {
        const auto asWanted = [variableKey]<class Stored>(const Stored& value) -> T {
            if constexpr (std::is_same_v<Stored, T>) return value;
            throw Engine::InvalidCastError(fmt::format("The variable {} is of another type", variableKey));
        };
        const std::optional<VariableValue> value = FindVariable(variableKey);
        return value ? std::visit(asWanted, *value) : T();
    }

private:
    virtual Object* FindDataObject(std::string_view key) const = 0;
    virtual std::optional<VariableValue> FindVariable(std::string_view variableKey) const = 0;
};

}  // namespace Korvane::ResourceDomain::Abstraction
