/*
 * Keeps one pool per key and routes each request and each return to it. The base class owns the
 * table and handles duplicate and unknown keys; the three groups add what differs by the kind of
 * copy. Behaviours take the longest path: a new copy is first given its services, and an
 * `IPoolable` is told each time it is taken or given back.
 */
#pragma once

#include <map>
#include <vector>

#include "resources/pools/IBehaviorInitializer.h"
#include "resources/pools/IPoolable.h"
#include "resources/pools/PoolManagerConfig.h"
#include "resources/pools/Pools.h"

namespace Korvane::PoolDomain::Core {

/// Pools by key, whose copies are all made under one parent. A lookup takes anything that compares with a `Key`.
template <class Key, class Pool>
class PoolGroup {
public:
    using Table = std::map<Key, Pool, std::less<>>;

    explicit PoolGroup(Ref<Transform> parent) : _parent(parent) {}

    int ItemCount() const { return static_cast<int>(_pool.size()); }
    const Table& Items() const { return _pool; }
    /// In the order in which their pools were added.
    const std::vector<Key>& Keys() const { return _keys; }

protected:
    /// Throws if the key has a pool.
    template <class T>
    void AddPool(const Key& key, Ref<T> original, int count) {
        // The pool is built inside the table, and only if the key is free, so a duplicate leaves
        // the existing pool untouched.
        if (!_pool.try_emplace(key, original, count, _parent).second) {
            throw Engine::DuplicateKeyError(fmt::format("There already is a {} {} queue", key, Pool::KIND));
        }
        // Reached only after a successful insert, so `_keys` and `_pool` hold the same keys.
        _keys.push_back(key);
    }

    /// Null, after an error line, if the key has no pool.
    Pool* FindPool(const auto& key) {
        const auto found = _pool.find(key);
        // The pointer stays good when further pools are added, since a `std::map` does not move
        // its entries.
        if (found != _pool.end()) return &found->second;
        Log::Error("There is no {} {} queue type in poolManager", key, Pool::KIND);
        return nullptr;
    }

private:
    Table _pool;
    std::vector<Key> _keys;
    Ref<Transform> _parent;
};

template <class Key>
class SceneObjectPoolGroup final : public PoolGroup<Key, SceneObjectPool> {
public:
    using PoolGroup<Key, SceneObjectPool>::PoolGroup;

    void SetupGroup(const Data::ObjectPoolData& data, const Key& key) {
        this->AddPool(key, data.Template, data.PoolCount);
    }

    Ref<SceneObject> GetItem(const auto& key) {
        SceneObjectPool* pool = this->FindPool(key);
        return pool != nullptr ? pool->GetItem() : nullptr;
    }

    void AddItem(const auto& key, SceneObject& item) {
        if (SceneObjectPool* pool = this->FindPool(key)) pool->AddItem(item);
    }
};

template <class Key>
class ComponentPoolGroup final : public PoolGroup<Key, ComponentPool> {
public:
    using PoolGroup<Key, ComponentPool>::PoolGroup;

    void SetupGroup(const Data::ComponentPoolData& data, const Key& key) {
        this->AddPool(key, data.Component, data.PoolCount);
    }

    Ref<Component> GetItem(const auto& key, const TypeInfo& type) {
        ComponentPool* pool = this->FindPool(key);
        if (pool == nullptr) return nullptr;
        // Checked before the copy is taken, so a request for the wrong type that throws here takes
        // nothing out of the pool.
        RequireNextType(*pool, type);
        return pool->GetItem();
    }

    void AddItem(const auto& key, Component& item) {
        if (ComponentPool* pool = this->FindPool(key)) pool->AddItem(item);
    }
};

template <class Key>
class BehaviorPoolGroup final : public PoolGroup<Key, BehaviorPool> {
public:
    using PoolGroup<Key, BehaviorPool>::PoolGroup;

    void SetupGroup(const Data::BehaviourPoolData& data, const Key& key) {
        this->AddPool(key, data.Behavior, data.PoolCount);
    }

    Ref<Component> GetItem(const auto& key, const TypeInfo& type, Abstraction::IBehaviorInitializer<Key>& initializer) {
        BehaviorPool* pool = this->FindPool(key);
        if (pool == nullptr) return nullptr;

        RequireNextType(*pool, type);
        const Ref<Component> idle = pool->TakeIdle();
        const Ref<Component> item = idle ? idle : pool->Create();
        // Only a copy made just now needs its services here; idle ones get theirs through
        // `GetBehaviorItems` and the initialiser's batch call. It comes before `OnPopOut`, which
        // may then use them. `Key(key)` turns a lookup value such as a `std::string_view` into the
        // key type.
        if (!idle) initializer.InitializeBehavior(Key(key), *item);
        if (auto* poolable = Cast<Abstraction::IPoolable>(item.Get())) poolable->OnPopOut();
        return item;
    }

    void AddItem(const auto& key, Component& item) {
        BehaviorPool* pool = this->FindPool(key);
        // A copy that is already idle is ignored, so giving it back twice neither repeats
        // `OnPushBack` nor stores it a second time.
        if (pool == nullptr || pool->IsIdle(item)) return;
        if (auto* poolable = Cast<Abstraction::IPoolable>(&item)) poolable->OnPushBack();
        pool->AddItem(item);
    }

    /// The idle copies; none for a key without a pool.
    std::span<const Ref<Component>> GetBehaviorItems(const auto& key) const {
        // Searches the table directly, because `FindPool` would write an error line for a missing
        // key and is not const.
        const auto found = this->Items().find(key);
        return found != this->Items().end() ? found->second.BehaviorItems() : std::span<const Ref<Component>>();
    }

    // Lists the keys in the order in which they were added, in the form that `Loading` takes. A
    // pool whose `CanInject` is false gets a null class.
    std::vector<Abstraction::BehaviorType<Key>> ItemsType() const {
        std::vector<Abstraction::BehaviorType<Key>> types;
        for (const Key& key : this->Keys()) {
            const BehaviorPool& pool = this->Items().at(key);
            types.emplace_back(key, pool.CanInject() ? &pool.ItemType() : nullptr);
        }
        return types;
    }
};

}  // namespace Korvane::PoolDomain::Core
