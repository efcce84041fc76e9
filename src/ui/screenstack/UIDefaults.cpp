#include "ui/screenstack/UIDefaults.h"

#include "engine/assets/Resources.h"
#include "frame/container/Extensions.h"
#include "ui/screenstack/UIMainConfig.h"

namespace Korvane::UIDomain::Core {

using Data::UIMainConfig;
using Engine::Resources;

void DefaultResourseLoader::LoadResourceAsync(std::string_view assetName, Action<Ref<UIMainConfig>> onLoaded) {
    Engine::Forget(Load(std::string(assetName), std::move(onLoaded)));
}

Task<> DefaultResourseLoader::Load(std::string assetName, Action<Ref<UIMainConfig>> onLoaded) {
    const Task<Ref<UIMainConfig>> loading = Resources::LoadAsync<UIMainConfig>(std::move(assetName));
    const Ref<UIMainConfig> config = co_await loading;
    onLoaded(config);
    if (config) Resources::Release(*config);
}

void DefaultDependencyInjector::Inject(Object& target) {
    if (_serviceProvider == nullptr) throw Engine::NullReferenceError("There is no service provider to inject from");
    DependencyInjection::Extensions::ServiceProviderExtension::SetProperties(*_serviceProvider, target,
                                                                             TypeInfo::Of(target).Properties);
}

}  // namespace Korvane::UIDomain::Core
