#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/Prelude.h"

namespace Korvane::PoolDomain::Abstraction {

/// A pool's key and the class of its behaviours; no class if they initialise themselves.
template <class Key>
using BehaviorType = std::pair<Key, const TypeInfo*>;

/// Hands their services to the behaviours that a pool creates. The game's is `IBehaviorInitializer<std::string>`.
template <class Key>
class IBehaviorInitializer {
public:
    virtual ~IBehaviorInitializer() = default;

    virtual std::string_view MethodName() const = 0;
    /// Called once, before the other two, and perhaps on a worker thread.
    virtual void Loading(std::span<const BehaviorType<Key>> types) = 0;
    virtual void InitializeBehavior(const Key& id, Object& behavior) = 0;
    virtual void InitializeBehaviors(const Key& id, std::span<const Ref<Component>> items) = 0;
};

}  // namespace Korvane::PoolDomain::Abstraction
