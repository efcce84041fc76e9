/*
 * Calls a described method on an instance with one service per parameter. The method is looked up
 * once, in the constructor; if there is none, `InvokeInit` does nothing. The argument slots are
 * static and shared by all records, so they are filled, used and cleared within one call.
 */
#include "resources/pools/BehaviorInitItem.h"

#include <algorithm>

#include "frame/container/Extensions.h"

namespace Korvane::PoolDomain::Core {

using DependencyInjection::Abstraction::IServiceProvider;

BehaviorInitItem::BehaviorInitItem(const TypeInfo& type, std::string_view methodName)
    : _initMethod(type.FindMethod(methodName)), _properties(type.Properties) {}

std::span<const Engine::TypeGetter> BehaviorInitItem::InitParamsArray() const {
    if (_initMethod == nullptr) return {};
    return _initMethod->Parameters;
}

void BehaviorInitItem::InvokeInit(IServiceProvider& serviceProvider, Object& instance) const {
    if (_initMethod == nullptr) return;

    struct Arguments {
        // A destructor clears the slots even if a service lookup or the call itself throws.
        ~Arguments() { std::ranges::fill(slots, nullptr); }
        std::span<Object*> slots;
    };
    const Arguments arguments{GetArgumantPool(InitParamsArray().size())};
    std::ranges::transform(InitParamsArray(), arguments.slots.begin(),
                           [&](Engine::TypeGetter type) { return serviceProvider.GetService(type()); });
    _initMethod->Invoke(instance, arguments.slots);
}

void BehaviorInitItem::SetProperties(IServiceProvider& serviceProvider, Object& instance) const {
    DependencyInjection::Extensions::ServiceProviderExtension::SetProperties(serviceProvider, instance, _properties);
}

std::span<Object*> BehaviorInitItem::GetArgumantPool(std::size_t length) {
    static std::vector<std::vector<Object*>> argObjects(10);
    if (length == 0) return {};
    if (argObjects.size() < length) argObjects.resize(length);
    // Three arguments use entry 2. Length 0 has returned above, since it would wrap the index
    // around.
    argObjects[length - 1].resize(length);
    return argObjects[length - 1];
}

}  // namespace Korvane::PoolDomain::Core
