#pragma once

#include <span>

#include "frame/container/IServiceProvider.h"

namespace Korvane::PoolDomain::Core {

/// How the behaviours of one class get their services: what its `Describe` says, looked up once.
class BehaviorInitItem {
public:
    BehaviorInitItem(const TypeInfo& type, std::string_view methodName);

    /// Null if the class describes none of that name.
    const Engine::MethodInfo* InitMethod() const { return _initMethod; }
    std::span<const Engine::TypeGetter> InitParamsArray() const;

    /// Passes the service of each parameter's type, or null. Main thread only.
    void InvokeInit(DependencyInjection::Abstraction::IServiceProvider& serviceProvider, Object& instance) const;
    void SetProperties(DependencyInjection::Abstraction::IServiceProvider& serviceProvider, Object& instance) const;

    /// The one argument array of that length that all records share. It holds nothing between calls.
    static std::span<Object*> GetArgumantPool(std::size_t length);

private:
    const Engine::MethodInfo* _initMethod;
    std::span<const Engine::PropertyInfo> _properties;
};

}  // namespace Korvane::PoolDomain::Core
