#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "frame/container/IServiceCollection.h"

namespace Korvane::DependencyInjection::Core {

/// Owns the objects that it makes, and refuses with `CircleDependencyException` to make one for the making of another.
class TransientFactory : public Abstraction::IObjectFactory {
public:
    Object* CreateObject(Abstraction::IServiceProvider& provider) final;

    const TypeInfo& MainType() const { return _mainType; }
    bool IsChainDepend() const { return _isChainDepend; }

protected:
    TransientFactory(const TypeInfo& mainType, const TypeInfo& injectType)
        : _mainType(mainType), _injectType(injectType) {}

    virtual Object* Make(Abstraction::IServiceProvider& provider) = 0;
    Object& Own(std::unique_ptr<Object> made) { return *_made.emplace_back(std::move(made)); }

private:
    const TypeInfo& _mainType;
    const TypeInfo& _injectType;
    bool _isChainDepend = false;
    std::vector<std::unique_ptr<Object>> _made;
};

/// Makes its class by its description. Any failure but a cycle is logged and gives null.
class TransientServiceItem final : public TransientFactory, public Abstraction::ITransientServiceItem {
public:
    TransientServiceItem(const TypeInfo& mainType, const TypeInfo& injectType)
        : TransientFactory(mainType, injectType) {}

    void SetupParams(std::string_view initMethodName) override;

private:
    Object* Make(Abstraction::IServiceProvider& provider) override;

    std::span<const Engine::TypeGetter> _ctorParams;
    const Engine::MethodInfo* _initMethod = nullptr;  ///< Only a component has its init method called.
    std::span<const Engine::PropertyInfo> _properties;
};

/// Makes its class by a function.
class MethodFactory final : public TransientFactory {
public:
    using FactoryMethod = std::function<std::unique_ptr<Object>(Abstraction::IServiceProvider&)>;

    MethodFactory(const TypeInfo& mainType, const TypeInfo& injectType, FactoryMethod factoryMethod,
                  bool isFillProperties)
        : TransientFactory(mainType, injectType),
          _factoryMethod(std::move(factoryMethod)),
          _isFillProperties(isFillProperties) {}

private:
    Object* Make(Abstraction::IServiceProvider& provider) override;

    FactoryMethod _factoryMethod;
    bool _isFillProperties;
};

}  // namespace Korvane::DependencyInjection::Core
