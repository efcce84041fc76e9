#pragma once

#include "engine/Prelude.h"

namespace Korvane::DependencyInjection::Abstraction {

/// Finds services by the type under which they were registered.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// Null if nothing is registered under that type.
    virtual Object* GetService(const TypeInfo& serviceType) = 0;

    /// Null too if what is registered is not a `T`.
    template <class T>
    T* GetService() {
        return Cast<T>(GetService(TypeOf<T>()));
    }
};

}  // namespace Korvane::DependencyInjection::Abstraction
