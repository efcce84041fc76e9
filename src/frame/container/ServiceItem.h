#pragma once

#include <functional>
#include <optional>
#include <span>

#include "frame/container/IServiceCollection.h"

namespace Korvane::DependencyInjection::Core {

/// What both kinds of record share: the instance, and how it is created.
class ServiceItemBase : public Abstraction::IServiceItem {
public:
    Object* Instance() const final { return _instance; }
    Task<> InvokeLoadingAsync() override { return {}; }
    Routine InvokeLoading() override { return {}; }

protected:
    using Parameters = std::optional<std::span<const Engine::TypeGetter>>;

    explicit ServiceItemBase(Object* readyInstance) : _instance(readyInstance) {}

    /// Resolves the constructor's arguments first, which may create other services.
    Object& Create(Parameters parameters, const TypeInfo& mainType, const TypeInfo& injectType,
                   Abstraction::IDependencyHistory& history, Abstraction::IServiceCollection& collection);

    Ref<Object> _instance;
};

/// A record that reads all that its class needs up front, and loads by a task.
class ServiceItem final : public ServiceItemBase {
public:
    using LoadingWork = Task<>;
    using LoadingMethod = std::function<Task<>(Object&)>;

    ServiceItem(Object* readyInstance, LoadingMethod loadingMethod)
        : ServiceItemBase(readyInstance), _loadingMethod(std::move(loadingMethod)) {}

    bool SetupParams(const TypeInfo& mainType, std::string_view initMethodName) override;
    void SetProperties(Abstraction::IServiceProvider& provider) override;
    Object& CreateInstance(const TypeInfo& mainType, const TypeInfo& injectType,
                           Abstraction::IDependencyHistory& history,
                           Abstraction::IServiceCollection& collection) override;
    void InvokeInitialization(const TypeInfo& baseType, Abstraction::IServiceCollection& collection) override;
    Task<> InvokeLoadingAsync() override;

    /// The parameters of the constructor to use, as `SetupParams` read them; none for a ready instance.
    const Parameters& CtorParamsArray() const { return _ctorParams; }

private:
    LoadingMethod _loadingMethod;
    Parameters _ctorParams;
    const Engine::MethodInfo* _initMethod = nullptr;
    std::span<const Engine::PropertyInfo> _properties;
};

/// The frame-sliced builder's record: it looks things up when they are needed, and loads by a routine.
class MiniServiceItem final : public ServiceItemBase {
public:
    using LoadingWork = Routine;
    using LoadingMethod = std::function<Routine(Object&)>;

    MiniServiceItem(Object* readyInstance, LoadingMethod loadingMethod)
        : ServiceItemBase(readyInstance), _loadingMethod(std::move(loadingMethod)) {}

    bool SetupParams(const TypeInfo&, std::string_view) override { return _loadingMethod != nullptr; }
    void SetProperties(Abstraction::IServiceProvider&) override {}
    Object& CreateInstance(const TypeInfo& mainType, const TypeInfo& injectType,
                           Abstraction::IDependencyHistory& history,
                           Abstraction::IServiceCollection& collection) override;
    void InvokeInitialization(const TypeInfo& baseType, Abstraction::IServiceCollection& collection) override;
    Routine InvokeLoading() override { return _loadingMethod ? _loadingMethod(*_instance) : Routine(); }

private:
    LoadingMethod _loadingMethod;
};

}  // namespace Korvane::DependencyInjection::Core
