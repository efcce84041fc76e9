/*
 * Declares three interchangeable initialisers for the behaviours of a pool, told apart by how a
 * behaviour receives its services. Each keeps a pointer to the service provider and fetches
 * services only when a behaviour is initialised. Two of them also keep a table by pool key, which
 * `Loading` fills without a lock, so it must have ended before a behaviour is initialised.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "resources/pools/BehaviorInitItem.h"
#include "resources/pools/IBehaviorInitializer.h"

namespace Korvane::PoolDomain::Core {

/// Calls the described method "Initialize" with one service for each of its parameters.
class InjectInitializer final : public Object, public Abstraction::IBehaviorInitializer<std::string> {
public:
    static void Describe(TypeBuilder<InjectInitializer>& type);

    // The provider is not owned and must outlive the initialiser.
    explicit InjectInitializer(DependencyInjection::Abstraction::IServiceProvider& serviceProvider)
        : _serviceProvider(&serviceProvider) {}

    std::string_view MethodName() const override { return "Initialize"; }
    void Loading(std::span<const Abstraction::BehaviorType<std::string>> types) override;
    void InitializeBehavior(const std::string& id, Object& behavior) override;
    void InitializeBehaviors(const std::string& id, std::span<const Ref<Component>> items) override;

private:
    DependencyInjection::Abstraction::IServiceProvider* _serviceProvider;
    // Holds only keys that came with a class.
    std::map<std::string, BehaviorInitItem> _itemTable;
};

/// Hands the service provider to an `IInitializable`.
class LocatorInitializer final : public Object, public Abstraction::IBehaviorInitializer<std::string> {
public:
    static void Describe(TypeBuilder<LocatorInitializer>& type);

    explicit LocatorInitializer(DependencyInjection::Abstraction::IServiceProvider& serviceProvider)
        : _serviceProvider(&serviceProvider) {}

    // No method is looked up by name here, so there is none to give and `Loading` has nothing to
    // prepare.
    std::string_view MethodName() const override { return {}; }
    void Loading(std::span<const Abstraction::BehaviorType<std::string>> /*types*/) override {}
    void InitializeBehavior(const std::string& id, Object& behavior) override;
    void InitializeBehaviors(const std::string& id, std::span<const Ref<Component>> items) override;

private:
    DependencyInjection::Abstraction::IServiceProvider* _serviceProvider;
};

/// Both in one: the provider for an `IInitializable`, the described method for any other behaviour.
class CompondInitializer final : public Object, public Abstraction::IBehaviorInitializer<std::string> {
public:
    static void Describe(TypeBuilder<CompondInitializer>& type);

    explicit CompondInitializer(DependencyInjection::Abstraction::IServiceProvider& serviceProvider)
        : _serviceProvider(&serviceProvider) {}

    std::string_view MethodName() const override { return "Initialize"; }
    void Loading(std::span<const Abstraction::BehaviorType<std::string>> types) override;
    // Tries the interface first, then the record for the key; a behaviour with neither is left as
    // it is.
    void InitializeBehavior(const std::string& id, Object& behavior) override;
    /// Nothing happens for a key that `Loading` never saw.
    void InitializeBehaviors(const std::string& id, std::span<const Ref<Component>> items) override;

private:
    DependencyInjection::Abstraction::IServiceProvider* _serviceProvider;
    // An empty optional marks a key that `Loading` saw without a class: its behaviours count as
    // known, but only the `IInitializable` ones among them receive anything.
    std::map<std::string, std::optional<BehaviorInitItem>> _itemTable;
};

}  // namespace Korvane::PoolDomain::Core
