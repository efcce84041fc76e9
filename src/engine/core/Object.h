#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Names one `Object` for as long as it lives: a slot, and the slot's generation at the time.
class Handle {
public:
    Handle() = default;

    /// False for the empty handle, and once the object is gone.
    bool IsAlive() const { return _slot != 0 && _generations[_slot].load(std::memory_order_relaxed) == _generation; }
    /// True only if there was an object and it is gone.
    bool HasExpired() const { return _slot != 0 && !IsAlive(); }

    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    static constexpr std::uint32_t MAX_SLOTS = 1U << 22;  ///< Untouched slots cost address space only.
    static std::array<std::atomic<std::uint32_t>, MAX_SLOTS> _generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that has an identity: scene objects, components, assets and services.
/// It is what a `Ref` can point at, and what callbacks, routines and tweens die with.
class Object {
public:
    Object();
    /// A copy is a new object, with an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return _handle; }

    /// How many objects exist in the process.
    static std::size_t LiveCount();

private:
    Handle _handle;
};

/// `dynamic_cast` to a class or an interface, remembered for each dynamic type so that it is cheap in a hot loop.
template <class To, class From>
To* Cast(From* from) {
    if constexpr (std::is_base_of_v<To, From>) {
        return from;
    } else {
        struct Entry {
            const std::type_info* type;
            std::ptrdiff_t offset;
            bool fits;
        };
        static thread_local std::array<Entry, 32> cache{};

        if (from == nullptr) return nullptr;
        const std::type_info* type = &typeid(*from);
        auto* bytes = const_cast<char*>(reinterpret_cast<const char*>(from));
        Entry& entry = cache[reinterpret_cast<std::uintptr_t>(type) / 8 % cache.size()];
        if (entry.type != type) {
            const auto* to = reinterpret_cast<const char*>(dynamic_cast<To*>(from));
            entry = {type, to != nullptr ? to - bytes : 0, to != nullptr};
        }
        return entry.fits ? reinterpret_cast<To*>(bytes + entry.offset) : nullptr;
    }
}

/// The handle of the `Object` behind any pointer; empty if it points at none.
template <class T>
Handle HandleOf(const T* pointer) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const Object* object = Cast<const Object>(pointer)) return object->GetHandle();
    }
    return {};
}

}  // namespace Engine
