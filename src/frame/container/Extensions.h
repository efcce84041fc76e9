#pragma once

#include <optional>
#include <span>
#include <vector>

#include "frame/container/IServiceCollection.h"

namespace Korvane::DependencyInjection {

namespace Data {

struct ConstructItem {
    std::vector<Engine::TypeGetter> ParamsArray;
};

}  // namespace Data

namespace Extensions {

namespace ServiceProviderExtension {

template <class T>
T* GetService(Abstraction::IServiceProvider& provider) {
    return provider.GetService<T>();
}

/// The service of each type; null where there is none.
std::vector<Object*> GetServices(Abstraction::IServiceProvider& provider, std::span<const Engine::TypeGetter> types);
/// A property whose type is not registered is left alone.
void SetProperties(Abstraction::IServiceProvider& provider, Object& instance,
                   std::span<const Engine::PropertyInfo> properties);
/// Nothing happens without a method.
void InvokeInitMethod(Abstraction::IServiceProvider& provider, Object& instance, const Engine::MethodInfo* method);

}  // namespace ServiceProviderExtension

/// As above, but a singleton that does not exist yet is created.
namespace ServiceCollectionExtension {

bool IsCreated(const Abstraction::IServiceItem& item);
void LogError(std::string_view item, std::string_view message);
void InvokeInit(Abstraction::IServiceCollection& collection, const Engine::MethodInfo& method, Object& instance);
void SetProperties(Abstraction::IServiceCollection& collection, Object& instance,
                   std::span<const Engine::PropertyInfo> properties);

}  // namespace ServiceCollectionExtension

namespace ReflectionExtension {

/// Null for an empty name too.
const Engine::MethodInfo* FindMethod(const TypeInfo& type, std::string_view name);
std::span<const Engine::PropertyInfo> FindProperties(const TypeInfo& type);
bool IsEngineComponent(const TypeInfo& type);
/// On a new scene object that is named after the class.
Component& CreateEngineComponent(const TypeInfo& type);
/// None for a component; none, after an error line, for a class that describes no constructor.
std::optional<std::span<const Engine::TypeGetter>> GetConstructorParams(const TypeInfo& type);

}  // namespace ReflectionExtension

}  // namespace Extensions

}  // namespace Korvane::DependencyInjection
