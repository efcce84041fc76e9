/*
 * Gives pooled behaviours their services in three ways: through a described method, through
 * `IInitializable`, or through whichever of the two fits. `Loading` builds the records by pool
 * key, and the other methods only read them, so it has to run first.
 */
#include "resources/pools/Initializers.h"

#include "resources/pools/IInitializable.h"

namespace Korvane::PoolDomain::Core {

using Abstraction::BehaviorType;
using Abstraction::IInitializable;
using DependencyInjection::Abstraction::IServiceProvider;

void InjectInitializer::Describe(TypeBuilder<InjectInitializer>& type) { type.Constructor<IServiceProvider&>(); }

void InjectInitializer::Loading(std::span<const BehaviorType<std::string>> types) {
    for (const auto& [key, type] : types) {
        // The first class listed for a key stays. A key without a class gets no record, and its
        // behaviours are passed over in silence.
        if (type != nullptr) _itemTable.try_emplace(key, *type, MethodName());
    }
}

void InjectInitializer::InitializeBehavior(const std::string& id, Object& behavior) {
    const auto found = _itemTable.find(id);
    if (found != _itemTable.end()) found->second.InvokeInit(*_serviceProvider, behavior);
}

void InjectInitializer::InitializeBehaviors(const std::string& id, std::span<const Ref<Component>> items) {
    for (const Ref<Component>& item : items) InitializeBehavior(id, *item);
}

void LocatorInitializer::Describe(TypeBuilder<LocatorInitializer>& type) { type.Constructor<IServiceProvider&>(); }

void LocatorInitializer::InitializeBehavior(const std::string& /*id*/, Object& behavior) {
    if (auto* initializable = Cast<IInitializable>(&behavior)) initializable->Initialize(*_serviceProvider);
}

void LocatorInitializer::InitializeBehaviors(const std::string& id, std::span<const Ref<Component>> items) {
    for (const Ref<Component>& item : items) InitializeBehavior(id, *item);
}

void CompondInitializer::Describe(TypeBuilder<CompondInitializer>& type) { type.Constructor<IServiceProvider&>(); }

void CompondInitializer::Loading(std::span<const BehaviorType<std::string>> types) {
    for (const auto& [key, type] : types) {
        // The entry is made even without a class, because `InitializeBehaviors` skips keys that
        // are missing here. With a class, a later listing of the same key replaces the record.
        std::optional<BehaviorInitItem>& item = _itemTable[key];
        if (type != nullptr) item.emplace(*type, MethodName());
    }
}

void CompondInitializer::InitializeBehavior(const std::string& id, Object& behavior) {
    // The interface wins over a record and needs no entry in the table, so here even an unknown
    // key is served.
    if (auto* initializable = Cast<IInitializable>(&behavior)) {
        initializable->Initialize(*_serviceProvider);
    } else if (const auto found = _itemTable.find(id); found != _itemTable.end() && found->second) {
        found->second->InvokeInit(*_serviceProvider, behavior);
    }
}

void CompondInitializer::InitializeBehaviors(const std::string& id, std::span<const Ref<Component>> items) {
    // Stricter than the single call: for an unknown key not even an `IInitializable` gets the
    // provider.
    if (!_itemTable.contains(id)) return;
    for (const Ref<Component>& item : items) InitializeBehavior(id, *item);
}

}  // namespace Korvane::PoolDomain::Core
