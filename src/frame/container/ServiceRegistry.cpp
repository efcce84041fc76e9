/*
 * Keeps the registrations in two tables: one record per class, and mappings from abstractions to
 * records by index. Resolving follows a mapping to its record and creates the instance if there is
 * none yet, so dependencies are built on demand, whatever the order of registration. Finished
 * singletons are also stored in the provider, which holds the transient factories too.
 */
#include "frame/container/ServiceRegistry.h"

#include <algorithm>

namespace Korvane::DependencyInjection::Core {

ServiceTables::ServiceTables(std::shared_ptr<ServiceProvider> serviceProvider, std::string initMethodName)
    : _serviceProvider(std::move(serviceProvider)), _initMethodName(std::move(initMethodName)) {
    // The parameter has been moved from by now, so the member is tested.
    if (!_serviceProvider) throw Engine::NullReferenceError("Ther service provider is null");
    // This is record 0, a ready instance, so services can take the provider as a constructor
    // parameter.
    AddSingleton(*_serviceProvider, TypeOf<ServiceProvider>(), TypeOf<Abstraction::IServiceProvider>());
}

// A service joins `_created` after its constructor arguments were resolved, so deleting from the
// back removes it before the singletons it was given. A plain vector destructor promises no such
// order.
ServiceTables::~ServiceTables() {
    while (!_created.empty()) _created.pop_back();
}

Object* ServiceTables::ResolveSingletonService(const TypeInfo& serviceType) {
    const auto mapping = std::ranges::find(_abstractionToMainTable, &serviceType, &Mapping::injectType);
    if (mapping == _abstractionToMainTable.end()) return nullptr;
    const auto& [mainType, item] = _mainTypeTable[mapping->record];
    if (Object* instance = item->Instance()) return instance;
    return &item->CreateInstance(*mainType, serviceType, _dependencyHistory, *this);
}

Object* ServiceTables::ResolveService(const TypeInfo& serviceType) {
    Object* singleton = ResolveSingletonService(serviceType);
    return singleton != nullptr ? singleton : _serviceProvider->GetTransientService(serviceType);
}

void ServiceTables::SetSingletonService(const TypeInfo& injectType, Object& serviceObject) {
    _serviceProvider->SetSingletonService(injectType, serviceObject);
}

void ServiceTables::AddSingleton(Object& instance) {
    const TypeInfo& type = TypeInfo::Of(instance);
    AddSingleton(instance, type, type);
}

void ServiceTables::AddSingleton(const TypeInfo& mainType, const TypeInfo& injectType) {
    AddItem(std::make_unique<ServiceItem>(nullptr, nullptr), mainType, injectType);
}

void ServiceTables::AddSingleton(Object& instance, const TypeInfo& mainType, const TypeInfo& injectType) {
    if (mainType.IsInstance == nullptr || !mainType.IsInstance(instance)) {
        throw Engine::InvalidCastError("The instance is not a " + mainType.FullName);
    }
    AddItem(std::make_unique<ServiceItem>(&instance, nullptr), mainType, injectType);
}

void ServiceTables::AddTransient(const TypeInfo& mainType, const TypeInfo& injectType) {
    auto owned = std::make_unique<TransientServiceItem>(mainType, injectType);
    TransientServiceItem* item = owned.get();
    // This throws on a duplicate, and so must come before the raw pointer is listed: the provider
    // owns the item.
    _serviceProvider->SetTransientService(injectType, std::move(owned));
    _transientItems.push_back(item);
}

void ServiceTables::AddItem(std::unique_ptr<Abstraction::IServiceItem> item, const TypeInfo& mainType,
                            const TypeInfo& injectType) {
    if (std::ranges::count(_abstractionToMainTable, &injectType, &Mapping::injectType) > 0) {
        throw Engine::DuplicateKeyError(injectType.FullName + " is registered already");
    }
    // If not found, the index equals the size, which is where `push_back` puts the new record.
    // With only the provider registered, `A` under `IA` gets record 1; `A` under `IB` then finds 1
    // and adds just a mapping, and its item is dropped with any instance or loading method in it.
    const std::size_t record = std::ranges::find(_mainTypeTable, &mainType, &Record::mainType) - _mainTypeTable.begin();
    if (record == _mainTypeTable.size()) _mainTypeTable.push_back({&mainType, std::move(item)});
    _abstractionToMainTable.push_back({&injectType, record});
}

void ServiceTables::InitializeSingleton() {
    for (const Mapping& mapping : _abstractionToMainTable) {
        // The result is not null, since each mapping has a record. If `Create` has stored the
        // service already, the provider keeps that entry.
        SetSingletonService(*mapping.injectType, *ResolveSingletonService(*mapping.injectType));
    }
}

void ServiceTables::WaitInitAll() {
    for (const auto& [mainType, item] : _mainTypeTable) item->InvokeInitialization(*mainType, *this);
}

}  // namespace Korvane::DependencyInjection::Core
