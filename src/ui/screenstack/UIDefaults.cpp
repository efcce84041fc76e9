/*
 * Supplies the loader and the injector that the screen system falls back on when it is given none.
 * The loader remembers why a resource was refused, and the injector sets the properties described
 * for the target's type.
 */
#include "ui/screenstack/UIDefaults.h"

#include "frame/container/Extensions.h"
#include "resources/Loading.h"
#include "ui/screenstack/UIMainConfig.h"

namespace Korvane::UIDomain::Core {

using Data::UIMainConfig;

void DefaultResourseLoader::LoadResourceAsync(std::string_view assetName, Action<Ref<UIMainConfig>> onLoaded) {
    // The name is copied because the view may not outlive an asynchronous load.
    Engine::Forget(ResourceDomain::LendResource<UIMainConfig>(std::string(assetName), std::move(onLoaded),
                                                              {this, &DefaultResourseLoader::OnRefused}));
}

void DefaultResourseLoader::OnRefused(const std::string& refusal) { _refusal = refusal; }

void DefaultDependencyInjector::Inject(Object& target) {
    // The constructor accepts a null provider; it matters only once something is injected.
    if (_serviceProvider == nullptr) throw Engine::NullReferenceError("There is no service provider to inject from");
    DependencyInjection::Extensions::ServiceProviderExtension::SetProperties(*_serviceProvider, target,
                                                                             TypeInfo::Of(target).Properties);
}

}  // namespace Korvane::UIDomain::Core
