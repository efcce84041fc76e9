/*
 * Hands out plain objects from a first-in, first-out queue and makes new ones when the queue runs
 * low. Ownership moves with the `unique_ptr`: a taken object belongs to the caller until `AddItem`
 * gives it back. The group picks the pool by type.
 */
#pragma once

#include <memory>
#include <queue>
#include <unordered_map>

#include "engine/Prelude.h"

namespace Korvane::PoolDomain::Core {

/// A pool of plain objects. It keeps two in reserve.
template <class T>
class ClassPool {
public:
    explicit ClassPool(int count, Action<T&> onCreate = nullptr) : OnCreate(std::move(onCreate)) {
        for (int i = 0; i < count; ++i) AddItem(Create());
    }

    std::unique_ptr<T> GetItem() {
        // With three objects queued the oldest is handed out; with two or fewer a new one is made
        // and the queue stays as it is.
        if (_queue.size() <= RESERVE) return Create();
        std::unique_ptr<T> item = std::move(_queue.front());
        _queue.pop();
        return item;
    }

    void AddItem(std::unique_ptr<T> item) { _queue.push(std::move(item)); }

    Action<T&> OnCreate;

private:
    static constexpr std::size_t RESERVE = 2;

    std::unique_ptr<T> Create() const {
        auto item = std::make_unique<T>();
        OnCreate(*item);
        return item;
    }

    std::queue<std::unique_ptr<T>> _queue;
};

/// Pools of plain objects by type. A type without a pool writes an error line.
template <class T>
class ClassPoolGroup {
public:
    static std::unique_ptr<T> GetItem(const TypeInfo& type) {
        ClassPool<T>* pool = FindPool(type);
        return pool != nullptr ? pool->GetItem() : nullptr;
    }

    // Without a pool the object is destroyed on return, as the parameter owns it.
    static void AddItem(const TypeInfo& type, std::unique_ptr<T> item) {
        if (ClassPool<T>* pool = FindPool(type)) pool->AddItem(std::move(item));
    }

private:
    static ClassPool<T>* FindPool(const TypeInfo& type) {
        // Keyed by address, so the caller must pass the very `TypeInfo` object that the pool was
        // stored under.
        const auto found = _pool.find(&type);
        if (found != _pool.end()) return &found->second;
        Log::Error("There is no such class queue type in poolManager");
        return nullptr;
    }

    static inline std::unordered_map<const TypeInfo*, ClassPool<T>> _pool;
};

}  // namespace Korvane::PoolDomain::Core
