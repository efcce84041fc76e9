#pragma once

#include "resources/pools/PoolManagerConfig.h"

namespace Korvane::PoolDomain::Abstraction {

class IPoolResources {
public:
    virtual ~IPoolResources() = default;

    /// Calls back once, with null if there is no configuration.
    virtual void LoadResourceAsync(Action<Ref<Data::PoolManagerConfig>> onLoad) = 0;
};

}  // namespace Korvane::PoolDomain::Abstraction
