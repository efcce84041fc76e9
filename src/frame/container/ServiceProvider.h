#pragma once

#include <memory>
#include <unordered_map>

#include "frame/container/IServiceCollection.h"

namespace Korvane::DependencyInjection {

/// Objects by type.
class ServiceLocator {
public:
    explicit ServiceLocator(std::size_t capacity) : _serviceTable(capacity) {}

    /// The first object for a type stays.
    void Register(const TypeInfo& type, Object& service) { _serviceTable.emplace(&type, service); }
    Object* Resolve(const TypeInfo& type) const;

    /// Throws if there is a `T` already.
    template <class T>
    bool Register(T& service) {
        if (!_serviceTable.emplace(&TypeOf<T>(), Cast<Object>(&service)).second) {
            throw Engine::DuplicateKeyError(TypeOf<T>().FullName + " is registered already");
        }
        return true;
    }
    template <class T>
    T* Resolve() const {
        return Cast<T>(Resolve(TypeOf<T>()));
    }

private:
    std::unordered_map<const TypeInfo*, Ref<Object>> _serviceTable;
};

namespace Core {

class ServiceProvider final : public Object, public Abstraction::IServiceProvider {
public:
    using FactoryTable = std::unordered_map<const TypeInfo*, std::unique_ptr<Abstraction::IObjectFactory>>;

    explicit ServiceProvider(std::size_t capacity) : _singletonLocator(capacity), _transienTable(capacity) {}

    using IServiceProvider::GetService;
    /// A singleton that the build has stored, or else a new transient.
    Object* GetService(const TypeInfo& serviceType) override;
    Object* GetTransientService(const TypeInfo& serviceType);

    void SetSingletonService(const TypeInfo& injectType, Object& service) {
        _singletonLocator.Register(injectType, service);
    }
    /// Throws if the type has a factory already.
    void SetTransientService(const TypeInfo& injectType, std::unique_ptr<Abstraction::IObjectFactory> factory);

    const FactoryTable& TransientTable() const { return _transienTable; }

private:
    ServiceLocator _singletonLocator;
    FactoryTable _transienTable;
};

}  // namespace Core

}  // namespace Korvane::DependencyInjection
