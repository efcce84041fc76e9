#pragma once

#include "resources/Loading.h"
#include "resources/pools/IPoolResources.h"

namespace Korvane::PoolDomain::Core {

class DefaultPoolResourceLoader final : public Abstraction::IPoolResources {
public:
    void LoadResourceAsync(Action<Ref<Data::PoolManagerConfig>> onLoad) override {
        Engine::Forget(ResourceDomain::LendResource(Data::PoolManagerConfig::ASSET_NAME, std::move(onLoad)));
    }
};

}  // namespace Korvane::PoolDomain::Core
