#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

/// How a delegate hands a value of type `T` on: a reference as it is, anything else by const reference.
template <class T>
using Argument = std::conditional_t<std::is_reference_v<T>, T, const T&>;

template <class Signature>
class Delegate;

/// A callback: an owner and an operation. Write `{this, &Nest::Open}` or `{this, [this] { ... }}`.
///
/// Calling it does nothing when it is empty or when its owner, an `Object`, is gone. Any other owner, and an `Object`
/// seen through a base that is not polymorphic, is not watched and must outlive it. Delegates are equal when they call
/// the same member function on the same object, the same free function, or are copies of one closure. Only a closure
/// allocates.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Class, class Method, class = std::enable_if_t<std::is_function_v<Method>>>
    Delegate(Owner* owner, Method Class::*method)
        : _owner(HandleOf(owner)), _target(const_cast<Class*>(static_cast<const Class*>(owner))) {
        Store(method);
        _invoke = &CallMember<Class, Method>;
    }

    template <class Owner, class Closure, class = std::enable_if_t<std::is_class_v<Closure>>>
    Delegate(const Owner* owner, Closure closure)
        : _owner(HandleOf(owner)), _closure(std::make_shared<Closure>(std::move(closure))) {
        _invoke = [](const Delegate& self, Argument<Args>... args) -> R {
            const std::shared_ptr<void> keep = self._closure;  // The call may overwrite the delegate.
            return static_cast<R>((*static_cast<Closure*>(keep.get()))(args...));
        };
    }

    template <class Result, class... Params>
    Delegate(Result (*function)(Params...)) {
        Store(function);
        _invoke = [](const Delegate& self, Argument<Args>... args) -> R {
            return static_cast<R>(self.Load<Result (*)(Params...)>()(args...));
        };
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return _invoke != nullptr && !_owner.HasExpired(); }
    /// Whether it was bound to an owner that is now gone.
    bool HasExpired() const { return _owner.HasExpired(); }

    R operator()(Argument<Args>... args) const { return *this ? _invoke(*this, args...) : R(); }

    /// The same member function on the same object, however each was spelled: neither the static type of the owner
    /// nor whether it was seen as an `Object` matters. Closures are equal only to their copies. A callback of an owner
    /// that is gone equals only its own copies, not that of an object made since at the same address.
    bool operator==(const Delegate& other) const {
        return (_invoke == nullptr) == (other._invoke == nullptr) && _target == other._target &&
               _operation == other._operation && _closure == other._closure && IsSameOwner(other);
    }

    /// For tables keyed by a callback. It depends on addresses: never iterate in this order.
    struct Hash {
        std::size_t operator()(const Delegate& delegate) const {
            return std::hash<void*>()(delegate._closure ? delegate._closure.get() : delegate._target);
        }
    };

private:
    /// Both were seen as the same `Object`, or one was seen through a base that is not one, which tells only the
    /// address: that is the same object for as long as the other's owner is alive.
    bool IsSameOwner(const Delegate& other) const {
        if (_owner == other._owner) return true;
        if (_owner == Handle()) return other._owner.IsAlive();
        return other._owner == Handle() && _owner.IsAlive();
    }

    /// One per class and member function, so that the owner's static type leaves no trace in the delegate.
    template <class Class, class Method>
    static R CallMember(const Delegate& self, Argument<Args>... args) {
        return static_cast<R>((static_cast<Class*>(self._target)->*self.Load<Method Class::*>())(args...));
    }

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(_operation));
        std::memcpy(_operation.data(), &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, _operation.data(), sizeof(Pointer));
        return pointer;
    }

    Handle _owner;
    void* _target = nullptr;  ///< The object as the member function's class sees it.
    R (*_invoke)(const Delegate&, Argument<Args>...) = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _operation{};  ///< A pointer to a member or to a free function.
    std::shared_ptr<void> _closure;
};

/// A callback without a result. `Action<std::string>` also binds operations that take `const std::string&`.
template <class... Args>
using Action = Delegate<void(Args...)>;

namespace Detail {

template <class T>
using ValueOf = std::conditional_t<std::is_const_v<std::remove_reference_t<T>>, std::remove_cvref_t<T>, T>;

template <class Operation>
struct ActionOf : ActionOf<decltype(&Operation::operator())> {};
template <class R, class Class, class... Params>
struct ActionOf<R (Class::*)(Params...)> {
    using Type = Action<ValueOf<Params>...>;
};
template <class R, class Class, class... Params>
struct ActionOf<R (Class::*)(Params...) const> : ActionOf<R (Class::*)(Params...)> {};

}  // namespace Detail

/// Makes the `Action` that fits a member function or a lambda, for places that must deduce its shape.
template <class Owner, class Operation>
typename Detail::ActionOf<Operation>::Type Bind(Owner* owner, Operation operation) {
    return {owner, std::move(operation)};
}

}  // namespace Engine
