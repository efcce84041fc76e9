#pragma once

#include <cstdint>
#include <map>

#include "resources/database/IVariableDatabase.h"

namespace Korvane::ResourceDomain::Abstraction {

/// In the order of the alternatives of `VariableValue` and `StoredVariable`.
enum class EVariableKind { Text, Float, Integer };

/// An integer is stored shifted, in 64 bits so that the shift loses nothing.
using StoredVariable = std::variant<std::string, float, std::int64_t>;
using VariableTable = std::map<std::string, StoredVariable, std::less<>>;

/// An optional source of values that override the authored variables.
class IRemoteDataHandler {
public:
    virtual ~IRemoteDataHandler() = default;

    virtual void RegisterData(const VariableTable& variables) = 0;
    virtual std::optional<VariableValue> TryGetValue(std::string_view key, EVariableKind kind) = 0;
    virtual Task<> SetupRemoteDataAsync() = 0;
};

}  // namespace Korvane::ResourceDomain::Abstraction
