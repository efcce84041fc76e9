/*
 * Takes a singleton's record through the build, from constructor parameters to init method. Both
 * kinds of record create through `ServiceItemBase::Create`, which asks the collection for the
 * arguments and so may recurse into other records. `ServiceItem` works from what `SetupParams`
 * stored, so that must run first; `MiniServiceItem` looks up its parameters and init method at the
 * moment of use.
 */
#include "frame/container/ServiceItem.h"

#include "frame/container/Extensions.h"

namespace Korvane::DependencyInjection::Core {

using Abstraction::IDependencyHistory;
using Abstraction::IServiceCollection;
using namespace Extensions;

Object& ServiceItemBase::Create(Parameters parameters, const TypeInfo& mainType, const TypeInfo& injectType,
                                IDependencyHistory& history, IServiceCollection& collection) {
    std::vector<Object*> arguments;
    if (parameters) {
        // Both types stay in the history while the arguments are resolved. If `A` under `IA` needs
        // `IB`, and `B` needs `IA`, the check for `B`'s parameter runs with `IA` still listed.
        history.AddDependency(mainType);
        history.AddDependency(injectType);
        for (const Engine::TypeGetter parameter : *parameters) {
            history.CheckDependencyHistory(parameter());
            arguments.push_back(collection.ResolveService(parameter()));
        }
        history.RemoveDependency(mainType);
        history.RemoveDependency(injectType);
    }

    if (ReflectionExtension::IsEngineComponent(mainType)) {
        // A component is not handed to `Own`, so the collection's destructor does not delete it.
        _instance = ReflectionExtension::CreateEngineComponent(mainType);
    } else {
        _instance = collection.Own(mainType.Create(arguments));
    }
    // Only the abstraction that was asked for is stored here; `InitializeSingleton` stores the
    // class under its others.
    collection.SetSingletonService(injectType, *_instance);
    return *_instance;
}

bool ServiceItem::SetupParams(const TypeInfo& mainType, std::string_view initMethodName) {
    // A ready instance is never constructed, so its class need not describe a constructor.
    if (!_instance) _ctorParams = ReflectionExtension::GetConstructorParams(mainType);
    _properties = ReflectionExtension::FindProperties(mainType);
    _initMethod = ReflectionExtension::FindMethod(mainType, initMethodName);
    return _loadingMethod != nullptr;
}

void ServiceItem::SetProperties(Abstraction::IServiceProvider& provider) {
    ServiceProviderExtension::SetProperties(provider, *_instance, _properties);
}

Object& ServiceItem::CreateInstance(const TypeInfo& mainType, const TypeInfo& injectType, IDependencyHistory& history,
                                    IServiceCollection& collection) {
    return Create(CtorParamsArray(), mainType, injectType, history, collection);
}

void ServiceItem::InvokeInitialization(const TypeInfo&, IServiceCollection& collection) {
    if (_initMethod != nullptr) ServiceCollectionExtension::InvokeInit(collection, *_initMethod, *_instance);
}

Task<> ServiceItem::InvokeLoadingAsync() {
    if (!_loadingMethod) return {};
    Task<> loading = _loadingMethod(*_instance);
    // An empty task is how a record says that it has nothing to load, so a loading method may not
    // return one.
    if (!loading) throw Engine::NullReferenceError("A loading operation returned no task");
    return loading;
}

Object& MiniServiceItem::CreateInstance(const TypeInfo& mainType, const TypeInfo& injectType,
                                        IDependencyHistory& history, IServiceCollection& collection) {
    return Create(ReflectionExtension::GetConstructorParams(mainType), mainType, injectType, history, collection);
}

void MiniServiceItem::InvokeInitialization(const TypeInfo& baseType, IServiceCollection& collection) {
    if (const auto* method = ReflectionExtension::FindMethod(baseType, collection.InitializeMethodName())) {
        ServiceCollectionExtension::InvokeInit(collection, *method, *_instance);
    }
}

}  // namespace Korvane::DependencyInjection::Core
