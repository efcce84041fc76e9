/*
 * Makes transient objects on request. `CreateObject` guards against cycles and leaves the making
 * to `Make`, which works either from a class description, read beforehand by `SetupParams`, or
 * through a registered function. Objects made are kept by their factory, except engine components.
 */
#include "frame/container/Transients.h"

#include "frame/container/DependencyHistory.h"
#include "frame/container/Extensions.h"

namespace Korvane::DependencyInjection::Core {

using Abstraction::IServiceProvider;
using namespace Extensions;

Object* TransientFactory::CreateObject(IServiceProvider& provider) {
    // The flag is still set if making this object has led back to its own factory: `A` needs `B`,
    // `B` needs `A`, and the second call for `A` throws. That throw is outside the `try`, so the
    // flag is cleared by the outer call as the exception passes through it.
    if (std::exchange(_isChainDepend, true)) throw CircleDependencyException(_mainType, _injectType);
    try {
        Object* made = Make(provider);
        _isChainDepend = false;
        return made;
    } catch (...) {
        _isChainDepend = false;
        throw;
    }
}

void TransientServiceItem::SetupParams(std::string_view initMethodName) {
    if (ReflectionExtension::IsEngineComponent(MainType())) {
        _initMethod = ReflectionExtension::FindMethod(MainType(), initMethodName);
    } else if (const auto parameters = ReflectionExtension::GetConstructorParams(MainType())) {
        _ctorParams = *parameters;
    }
    _properties = ReflectionExtension::FindProperties(MainType());
}

Object* TransientServiceItem::Make(IServiceProvider& provider) {
    try {
        Object& made = ReflectionExtension::IsEngineComponent(MainType())
                           ? ReflectionExtension::CreateEngineComponent(MainType())
                           : Own(MainType().Create(ServiceProviderExtension::GetServices(provider, _ctorParams)));
        ServiceProviderExtension::SetProperties(provider, made, _properties);
        ServiceProviderExtension::InvokeInitMethod(provider, made, _initMethod);
        return &made;
    } catch (const CircleDependencyException&) {
        throw;  // Or the rest of the cycle would be made with a hole in it.
    } catch (const std::exception& error) {
        ServiceCollectionExtension::LogError(TypeOf<TransientServiceItem>().FullName,
                                             std::string("Exception in CreateInstance method, ") + error.what());
        return nullptr;
    }
}

Object* MethodFactory::Make(IServiceProvider& provider) {
    std::unique_ptr<Object> made = _factoryMethod(provider);
    if (!made) return nullptr;
    if (_isFillProperties) {
        ServiceProviderExtension::SetProperties(provider, *made, ReflectionExtension::FindProperties(MainType()));
    }
    // Ownership is taken last, so an object whose properties fail to be set is deleted, and the
    // exception reaches the caller unlogged.
    return &Own(std::move(made));
}

}  // namespace Korvane::DependencyInjection::Core
