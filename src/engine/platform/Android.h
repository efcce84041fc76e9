#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

class AndroidObject;

using AndroidValue =
    std::variant<std::monostate, bool, int, std::int64_t, std::string, std::vector<std::int64_t>, AndroidObject>;
using AndroidArguments = std::span<const AndroidValue>;

/// There is no such class or member, or the call failed on the other side.
struct AndroidError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object on the Android side, or a class there, whose members are then the static ones.
/// A result of another type than the one asked for throws `InvalidCastError`.
class AndroidObject {
public:
    /// For a bridge: `peer` is whatever it keeps of the object.
    AndroidObject(std::string className, std::shared_ptr<void> peer)
        : _className(std::move(className)), _peer(std::move(peer)) {}

    static AndroidObject Class(std::string name) { return {std::move(name), nullptr}; }
    template <class... Args>
    static AndroidObject New(std::string_view className, const Args&... arguments);

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) const;
    template <class Result>
    Result Get(std::string_view field) const;

    const std::string& ClassName() const { return _className; }
    void* Peer() const { return _peer.get(); }

private:
    template <class Result>
    static Result Unwrap(AndroidValue value, std::string_view member);

    std::string _className;
    std::shared_ptr<void> _peer;
};

/// The way to the system's Android classes, by name. Main thread only.
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;

    virtual AndroidObject New(std::string_view className, AndroidArguments arguments) = 0;
    virtual AndroidValue Call(const AndroidObject& target, std::string_view method, AndroidArguments arguments) = 0;
    virtual AndroidValue Get(const AndroidObject& target, std::string_view field) = 0;

    /// Such as "Android OS 13 / API-33"; empty on any other platform.
    virtual std::string SystemDescription() = 0;
    /// Has the system open a web address; one without a scheme is taken for https.
    virtual void OpenUrl(std::string_view address) = 0;
};

namespace Android {

/// The class that hosts the engine; its static field "currentActivity" is the app's activity.
inline constexpr const char* PLAYER_CLASS = "engine.Player";

/// The desktop's, unless the application was given another.
IAndroidBridge& Bridge();
void SetBridge(std::shared_ptr<IAndroidBridge> bridge);

AndroidObject CurrentActivity();

}  // namespace Android

template <class... Args>
AndroidObject AndroidObject::New(std::string_view className, const Args&... arguments) {
    const std::array<AndroidValue, sizeof...(Args)> values{AndroidValue(arguments)...};
    return Android::Bridge().New(className, values);
}

template <class Result, class... Args>
Result AndroidObject::Call(std::string_view method, const Args&... arguments) const {
    const std::array<AndroidValue, sizeof...(Args)> values{AndroidValue(arguments)...};
    return Unwrap<Result>(Android::Bridge().Call(*this, method, values), method);
}

template <class Result>
Result AndroidObject::Get(std::string_view field) const {
    return Unwrap<Result>(Android::Bridge().Get(*this, field), field);
}

template <class Result>
Result AndroidObject::Unwrap([[maybe_unused]] AndroidValue value, [[maybe_unused]] std::string_view member) {
    if constexpr (!std::is_void_v<Result>) {
        if (Result* result = std::get_if<Result>(&value)) return std::move(*result);
        throw InvalidCastError("The Android member " + std::string(member) + " gives a value of another type");
    }
}

}  // namespace Engine
