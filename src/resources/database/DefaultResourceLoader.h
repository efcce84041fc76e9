#pragma once

#include "resources/Loading.h"
#include "resources/database/IResourceLoader.h"

namespace Korvane::ResourceDomain::Core {

class DefaultResourceLoader final : public Abstraction::IResourceLoader {
public:
    void LoadResourceAsync(Action<Ref<Data::ResourceData>> onLoad) override {
        Engine::Forget(LendResource(Data::ResourceData::RESOURCES_PATH, std::move(onLoad)));
    }
};

}  // namespace Korvane::ResourceDomain::Core
