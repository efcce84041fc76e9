#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/container/DependencyHistory.h"
#include "frame/container/ServiceItem.h"
#include "frame/container/ServiceProvider.h"
#include "frame/container/Transients.h"

namespace Korvane::DependencyInjection::Core {

/// The tables and lookups that both builders share. It owns the services that it creates.
///
/// A class has one record, that of its first registration: a later one adds only its abstraction. Registering an
/// abstraction twice throws.
class ServiceTables : public Object, public Abstraction::IServiceCollection {
public:
    static constexpr std::size_t PROVIDER_CAPACITY = 25;

    ~ServiceTables() override;

    const std::string& InitializeMethodName() const final { return _initMethodName; }
    Object* ResolveSingletonService(const TypeInfo& serviceType) final;
    Object* ResolveService(const TypeInfo& serviceType) final;
    void SetSingletonService(const TypeInfo& injectType, Object& serviceObject) final;
    Object& Own(std::unique_ptr<Object> service) final { return *_created.emplace_back(std::move(service)); }

    /// Under its run-time class.
    void AddSingleton(Object& instance);
    void AddSingleton(const TypeInfo& mainType, const TypeInfo& injectType);
    void AddSingleton(Object& instance, const TypeInfo& mainType, const TypeInfo& injectType);

    /// Every lookup of `I` makes a new `T`, which lives as long as the provider.
    template <class I, class T = I>
    void AddTransient() {
        AddTransient(TypeOf<T>(), TypeOf<I>());
    }
    template <class I, class T = I>
    void AddTransient(std::function<std::unique_ptr<std::type_identity_t<T>>(Abstraction::IServiceProvider&)> factory,
                      bool isFillProperties) {
        _serviceProvider->SetTransientService(
            TypeOf<I>(), std::make_unique<MethodFactory>(TypeOf<T>(), TypeOf<I>(), factory, isFillProperties));
    }

protected:
    struct Record {
        const TypeInfo* mainType;
        std::unique_ptr<Abstraction::IServiceItem> item;
    };

    ServiceTables(std::shared_ptr<ServiceProvider> serviceProvider, std::string initMethodName);

    void AddItem(std::unique_ptr<Abstraction::IServiceItem> item, const TypeInfo& mainType, const TypeInfo& injectType);
    /// Creates the singletons in the order of their abstractions, and stores each under its abstraction.
    void InitializeSingleton();
    /// Calls the init methods, in the order of the classes.
    void WaitInitAll();

    std::vector<Record> _mainTypeTable;
    std::vector<Abstraction::ITransientServiceItem*> _transientItems;
    std::shared_ptr<ServiceProvider> _serviceProvider;

private:
    struct Mapping {
        const TypeInfo* injectType;
        std::size_t record;
    };

    void AddTransient(const TypeInfo& mainType, const TypeInfo& injectType);

    std::string _initMethodName;
    std::vector<Mapping> _abstractionToMainTable;
    DependencyHistory _dependencyHistory;
    std::vector<std::unique_ptr<Object>> _created;
};

/// Adds the typed registrations, which make records of class `Item`.
template <class Item>
class ServiceRegistry : public ServiceTables {
public:
    template <class T>
    using Loading = std::function<typename Item::LoadingWork(std::type_identity_t<T>&)>;

    using ServiceTables::AddSingleton;

    /// Class `T` under the abstraction `I`. The build waits for `loading`, such as `&T::WaitForLoading`.
    template <class I, class T = I>
    void AddSingleton(Loading<T> loading = nullptr) {
        AddSingleton<I, T>(Ref<T>(), std::move(loading));
    }

    /// The same with a ready instance.
    template <class I, class T = I>
    void AddSingleton(std::type_identity_t<Ref<T>> instance, Loading<T> loading = nullptr) {
        static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<I, T>);
        typename Item::LoadingMethod method;
        if (loading) method = [loading](Object& service) { return loading(Engine::Detail::ToParameter<T&>(&service)); };
        AddItem(std::make_unique<Item>(instance.Get(), std::move(method)), TypeOf<T>(), TypeOf<I>());
    }

protected:
    using ServiceTables::ServiceTables;
};

}  // namespace Korvane::DependencyInjection::Core
