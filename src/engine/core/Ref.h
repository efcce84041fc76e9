#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

/// Throws `NullReferenceError`, naming the type in a function's `signature`.
[[noreturn]] void ThrowEmptyRef(const char* signature);

/// A weak reference to an `Object`, as its class or as any interface of it.
/// It reads as null once the target is destroyed, and throws if it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _handle(HandleOf(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_handle.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; null if it is not one.
    template <class U>
    Ref<U> As() const {
        return Cast<U>(Get());
    }

    /// Still tells which object this was after it is gone.
    Handle GetHandle() const { return _handle; }

private:
    T* _target = nullptr;
    Handle _handle;
};

}  // namespace Engine
