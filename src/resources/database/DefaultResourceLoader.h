#pragma once

#include "resources/Loading.h"
#include "resources/database/IResourceLoader.h"

namespace Korvane::ResourceDomain::Core {

class DefaultResourceLoader final : public Abstraction::IResourceLoader {
public:
    /// `onRefused` hears of data that is there but damaged, before `onLoad` is handed null for it.
    explicit DefaultResourceLoader(Action<const std::string&> onRefused = {}) : _onRefused(std::move(onRefused)) {}

    void LoadResourceAsync(Action<Ref<Data::ResourceData>> onLoad) override {
        Engine::Forget(LendResource(std::string(Data::ResourceData::RESOURCES_PATH), std::move(onLoad), _onRefused));
    }

private:
    Action<const std::string&> _onRefused;
};

}  // namespace Korvane::ResourceDomain::Core
