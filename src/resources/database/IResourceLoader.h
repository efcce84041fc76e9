#pragma once

#include "resources/database/ResourceData.h"

namespace Korvane::ResourceDomain::Abstraction {

class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    /// Calls back once, with null if there is no data.
    virtual void LoadResourceAsync(Action<Ref<Data::ResourceData>> onLoad) = 0;
};

}  // namespace Korvane::ResourceDomain::Abstraction
