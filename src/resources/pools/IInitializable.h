#pragma once

#include "frame/container/IServiceProvider.h"

namespace Korvane::PoolDomain::Abstraction {

/// For a pooled behaviour that takes its services itself. It is not the interface by which a level starts its objects.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize(DependencyInjection::Abstraction::IServiceProvider& services) = 0;
};

}  // namespace Korvane::PoolDomain::Abstraction
