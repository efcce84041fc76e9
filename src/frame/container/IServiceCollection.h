#pragma once

#include <memory>
#include <string>

#include "frame/container/IServiceProvider.h"

namespace Korvane::DependencyInjection::Abstraction {

class IServiceCollection {
public:
    virtual ~IServiceCollection() = default;

    virtual const std::string& InitializeMethodName() const = 0;
    /// The singleton of that abstraction, created now if need be; null if there is none.
    virtual Object* ResolveSingletonService(const TypeInfo& serviceType) = 0;
    /// The same, or else a new transient.
    virtual Object* ResolveService(const TypeInfo& serviceType) = 0;
    /// The first object for a type stays.
    virtual void SetSingletonService(const TypeInfo& injectType, Object& serviceObject) = 0;
    /// Takes over a created service, to be destroyed before those that were created earlier.
    virtual Object& Own(std::unique_ptr<Object> service) = 0;
};

/// The types whose construction is under way.
class IDependencyHistory {
public:
    virtual ~IDependencyHistory() = default;

    virtual void AddDependency(const TypeInfo& type) = 0;
    virtual void RemoveDependency(const TypeInfo& type) = 0;
    /// False, or throws `CircleDependencyException` if the type is under construction.
    virtual bool CheckDependencyHistory(const TypeInfo& argType) const = 0;
};

/// The record of one registered class, with its steps of the build.
class IServiceItem {
public:
    virtual ~IServiceItem() = default;

    /// Null until it is created or handed over.
    virtual Object* Instance() const = 0;
    /// Reads what the class needs. True if it has a loading operation.
    virtual bool SetupParams(const TypeInfo& mainType, std::string_view initMethodName) = 0;
    virtual void SetProperties(IServiceProvider& provider) = 0;
    virtual Object& CreateInstance(const TypeInfo& mainType, const TypeInfo& injectType, IDependencyHistory& history,
                                   IServiceCollection& collection) = 0;
    virtual void InvokeInitialization(const TypeInfo& baseType, IServiceCollection& collection) = 0;
    /// Each is empty unless the record has a loading operation of that form.
    virtual Task<> InvokeLoadingAsync() = 0;
    virtual Routine InvokeLoading() = 0;
};

/// Makes a new object for every lookup of a transient, and owns what it made.
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual Object* CreateObject(IServiceProvider& provider) = 0;
};

template <class T>
class IServiceFactory : public IObjectFactory {
public:
    virtual T* CreateService(IServiceProvider& provider) = 0;
};

class ITransientServiceItem {
public:
    virtual ~ITransientServiceItem() = default;
    virtual void SetupParams(std::string_view initMethodName) = 0;
};

}  // namespace Korvane::DependencyInjection::Abstraction
