/*
 * Looks services up by the address of their type description: stored singletons first, then the
 * factories, which are asked anew on each call. It does not create singletons, so one that is not
 * yet built is not found here.
 */
#include "frame/container/ServiceProvider.h"

namespace Korvane::DependencyInjection {

Object* ServiceLocator::Resolve(const TypeInfo& type) const {
    const auto found = _serviceTable.find(&type);
    return found != _serviceTable.end() ? found->second.Get() : nullptr;
}

Object* Core::ServiceProvider::GetService(const TypeInfo& serviceType) {
    Object* singleton = _singletonLocator.Resolve(serviceType);
    return singleton != nullptr ? singleton : GetTransientService(serviceType);
}

Object* Core::ServiceProvider::GetTransientService(const TypeInfo& serviceType) {
    const auto found = _transienTable.find(&serviceType);
    return found != _transienTable.end() ? found->second->CreateObject(*this) : nullptr;
}

void Core::ServiceProvider::SetTransientService(const TypeInfo& injectType,
                                                std::unique_ptr<Abstraction::IObjectFactory> factory) {
    // On a duplicate, `try_emplace` leaves the first factory in place, and the new one is
    // destroyed.
    if (!_transienTable.try_emplace(&injectType, std::move(factory)).second) {
        throw Engine::DuplicateKeyError(injectType.FullName + " is registered already");
    }
}

}  // namespace Korvane::DependencyInjection
