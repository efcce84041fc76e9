#pragma once

#include "frame/Prelude.h"
#include "ui/screenstack/UIServices.h"

namespace Korvane::UIDomain::Core {

/// Loads from the built-in resources.
class DefaultResourseLoader final : public Object, public Abstraction::IUIResources {
public:
    /// A damaged one is lent as null, and not logged: the loading fails with `Refusal`.
    void LoadResourceAsync(std::string_view assetName, Action<Ref<Data::UIMainConfig>> onLoaded) override;
    /// What was wrong with the last one that was lent as null, if it was damaged.
    const std::string& Refusal() const { return _refusal; }

private:
    void OnRefused(const std::string& refusal);

    std::string _refusal;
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
