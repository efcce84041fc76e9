/*
 * Looks up the services that an object's properties and init method ask for, and applies them. The
 * variants for a collection wrap it in a CollectionLookup and call those for a provider, so both
 * follow the same path and differ only in where GetService ends. The reflection helpers answer
 * what a class describes and create components.
 */
#include "frame/container/Extensions.h"

namespace Korvane::DependencyInjection::Extensions {

using Abstraction::IServiceCollection;
using Abstraction::IServiceProvider;
using Engine::MethodInfo;
using Engine::PropertyInfo;
using Engine::TypeGetter;

namespace {

/// Lets the collection's lookups stand where a provider's are asked for.
class CollectionLookup final : public IServiceProvider {
public:
    // Keeps only a reference, so it must not outlive the collection; the functions below make one
    // on the stack for a single call.
    explicit CollectionLookup(IServiceCollection& collection) : _collection(collection) {}

    // ResolveService may create a singleton or a new transient, so a lookup through this class can
    // change the collection.
    Object* GetService(const TypeInfo& serviceType) override { return _collection.ResolveService(serviceType); }

private:
    IServiceCollection& _collection;
};

}  // namespace

std::vector<Object*> ServiceProviderExtension::GetServices(IServiceProvider& provider,
                                                           std::span<const TypeGetter> types) {
    std::vector<Object*> services;
    // A null keeps its place in the result, so that services and parameters still match by
    // position.
    for (const TypeGetter type : types) services.push_back(provider.GetService(type()));
    return services;
}

void ServiceProviderExtension::SetProperties(IServiceProvider& provider, Object& instance,
                                             std::span<const PropertyInfo> properties) {
    for (const PropertyInfo& property : properties) {
        if (Object* service = provider.GetService(property.Type())) property.Set(instance, *service);
    }
}

void ServiceProviderExtension::InvokeInitMethod(IServiceProvider& provider, Object& instance,
                                                const MethodInfo* method) {
    // A parameter whose type is not found is passed on as null; the call is not skipped for it.
    if (method != nullptr) method->Invoke(instance, GetServices(provider, method->Parameters));
}

bool ServiceCollectionExtension::IsCreated(const Abstraction::IServiceItem& item) { return item.Instance() != nullptr; }

void ServiceCollectionExtension::LogError(std::string_view item, std::string_view message) {
    Log::Error("Error in :{}, by message: {}", item, message);
}

void ServiceCollectionExtension::InvokeInit(IServiceCollection& collection, const MethodInfo& method,
                                            Object& instance) {
    CollectionLookup lookup(collection);
    ServiceProviderExtension::InvokeInitMethod(lookup, instance, &method);
}

void ServiceCollectionExtension::SetProperties(IServiceCollection& collection, Object& instance,
                                               std::span<const PropertyInfo> properties) {
    CollectionLookup lookup(collection);
    ServiceProviderExtension::SetProperties(lookup, instance, properties);
}

const MethodInfo* ReflectionExtension::FindMethod(const TypeInfo& type, std::string_view name) {
    return name.empty() ? nullptr : type.FindMethod(name);
}

// The span owns nothing and is valid only as long as the type's own list.
std::span<const PropertyInfo> ReflectionExtension::FindProperties(const TypeInfo& type) { return type.Properties; }

bool ReflectionExtension::IsEngineComponent(const TypeInfo& type) { return type.IsComponent; }

Component& ReflectionExtension::CreateEngineComponent(const TypeInfo& type) {
    return SceneObject::Create(type.Name).AddComponent(type);
}

std::optional<std::span<const TypeGetter>> ReflectionExtension::GetConstructorParams(const TypeInfo& type) {
    // Tested before the constructor, so that a component, which is made through a scene object,
    // leads to no error line. An empty span is not the same as none: it stands for a constructor
    // without parameters.
    if (IsEngineComponent(type)) return std::nullopt;
    if (type.Constructor) return type.Constructor->Parameters;
    ServiceCollectionExtension::LogError(type.FullName, "error in GetConstructorParams");
    return std::nullopt;
}

}  // namespace Korvane::DependencyInjection::Extensions
