#pragma once

#include "resources/Loading.h"
#include "resources/pools/IPoolResources.h"

namespace Korvane::PoolDomain::Core {

class DefaultPoolResourceLoader final : public Abstraction::IPoolResources {
public:
    /// `onRefused` hears of a configuration that is there but damaged, before `onLoad` is handed null for it.
    explicit DefaultPoolResourceLoader(Action<const std::string&> onRefused = {}) : _onRefused(std::move(onRefused)) {}

    void LoadResourceAsync(Action<Ref<Data::PoolManagerConfig>> onLoad) override {
        Engine::Forget(ResourceDomain::LendResource(std::string(Data::PoolManagerConfig::ASSET_NAME), std::move(onLoad),
                                                    _onRefused));
    }

private:
    Action<const std::string&> _onRefused;
};

}  // namespace Korvane::PoolDomain::Core
