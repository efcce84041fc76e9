/*
 * Guards construction against endless recursion; this works only if a type is added before its
 * arguments are checked and removed once it is built.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "frame/container/IServiceCollection.h"

namespace Korvane::DependencyInjection::Core {

struct CircleDependencyException : std::logic_error {
    CircleDependencyException(const TypeInfo& mainType, const TypeInfo& argType);
};

class DependencyHistory final : public Abstraction::IDependencyHistory {
public:
    void AddDependency(const TypeInfo& type) override;
    void RemoveDependency(const TypeInfo& type) override;
    bool CheckDependencyHistory(const TypeInfo& argType) const override;

private:
    const TypeInfo* _firstType = nullptr;  ///< The outermost class of the chain.
    // Borrowed pointers, so each TypeInfo must outlive its stay here.
    std::vector<const TypeInfo*> _dependencyTable;
};

}  // namespace Korvane::DependencyInjection::Core
