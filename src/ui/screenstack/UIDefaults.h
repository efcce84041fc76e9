#pragma once

#include "frame/Prelude.h"
#include "ui/screenstack/UIServices.h"

namespace Korvane::UIDomain::Core {

/// Loads from the built-in resources.
class DefaultResourseLoader final : public Object, public Abstraction::IUIResources {
public:
    void LoadResourceAsync(std::string_view assetName, Action<Ref<Data::UIMainConfig>> onLoaded) override;

private:
    Task<> Load(std::string assetName, Action<Ref<Data::UIMainConfig>> onLoaded);
};

/// Fills the members that a class describes with `Inject`.
class DefaultDependencyInjector final : public Abstraction::IDependencyInjector {
public:
    explicit DefaultDependencyInjector(IServiceProvider* serviceProvider) : _serviceProvider(serviceProvider) {}

    void Inject(Object& target) override;

private:
    IServiceProvider* _serviceProvider;
};

}  // namespace Korvane::UIDomain::Core
