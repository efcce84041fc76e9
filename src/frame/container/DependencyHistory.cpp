/*
 * Keeps the chain of types being built and throws when a checked type is already on it.
 */
#include "frame/container/DependencyHistory.h"

#include <algorithm>

namespace Korvane::DependencyInjection::Core {

CircleDependencyException::CircleDependencyException(const TypeInfo& mainType, const TypeInfo& argType)
    : std::logic_error(fmt::format("There are circle dependency reference between type {} & {}", mainType.FullName,
                                   argType.FullName)) {}

void DependencyHistory::AddDependency(const TypeInfo& type) {
    // Renewed whenever a chain starts from empty. It is not cleared on removal, but it is read
    // only when the table holds a match.
    if (_dependencyTable.empty()) _firstType = &type;
    _dependencyTable.push_back(&type);
}

void DependencyHistory::RemoveDependency(const TypeInfo& type) { std::erase(_dependencyTable, &type); }

bool DependencyHistory::CheckDependencyHistory(const TypeInfo& argType) const {
    // Types are compared by address. With A, B and C on the chain, a check for B throws and names
    // A and B.
    if (std::ranges::count(_dependencyTable, &argType) > 0) throw CircleDependencyException(*_firstType, argType);
    return false;
}

}  // namespace Korvane::DependencyInjection::Core
