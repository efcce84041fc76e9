/*
 * Plays the part of an Android system on the desktop, keyed by the names of classes and members.
 * Objects come from Make, each with a State behind it, and Call sends a method by its target's
 * class to CallContext, CallVibrator, CallIntent or CallOther. Those helpers return no value for a
 * method that they do not know, which Call turns into an AndroidError. Real effects come out in
 * two places: OpenUrl for the browser, and the haptic device for vibrations.
 */
#include "engine/platform/DesktopBridge.h"

#include <SDL2/SDL.h>

#include <numeric>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

namespace Engine {

namespace {

constexpr const char* ACTIVITY = "android.app.Activity";
constexpr const char* CONTEXT = "android.content.Context";
constexpr const char* EFFECT = "android.os.VibrationEffect";
constexpr const char* FILE_CLASS = "java.io.File";
constexpr const char* FILE_PROVIDER = "androidx.core.content.FileProvider";
constexpr const char* INTENT = "android.content.Intent";
constexpr const char* PACKAGE_INFO = "android.content.pm.PackageInfo";
constexpr const char* PACKAGE_LIST = "java.util.List";
constexpr const char* PACKAGE_MANAGER = "android.content.pm.PackageManager";
constexpr const char* URI = "android.net.Uri";
constexpr const char* VIBRATOR = "android.os.Vibrator";

constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
constexpr int API_LEVEL = 33;
constexpr float RUMBLE_STRENGTH = 0.5f;

/// All that the desktop keeps of an object; each class uses what it needs.
struct State {
    std::string address;  ///< A file's path, a URI, or an intent's data.
    std::string action;
    std::string type;
    std::int64_t milliseconds = 0;
};

AndroidObject Make(std::string className, State state = {}) {
    // Copies of the returned object share this one State, so a change through one copy shows in
    // all.
    return {std::move(className), std::make_shared<State>(std::move(state))};
}

State& StateOf(const AndroidObject& object) {
    // An object from AndroidObject::Class has no peer, so static calls must be handled before this
    // is reached. The cast takes any other peer for a State, which holds for objects from Make.
    if (object.Peer() == nullptr) throw AndroidError("That needs an object, not the class " + object.ClassName());
    return *static_cast<State*>(object.Peer());
}

template <class T>
const T& At(AndroidArguments arguments, std::size_t index) {
    // The type must match exactly: an int 200 where a std::int64_t is asked for is refused, as is
    // a missing argument.
    const T* argument = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (argument == nullptr) throw AndroidError("The arguments do not fit the Android method");
    return *argument;
}

const std::string& AddressAt(AndroidArguments arguments, std::size_t index) {
    return StateOf(At<AndroidObject>(arguments, index)).address;
}

/// Of an effect, a length or a pattern: a rumble has no pauses.
std::int64_t VibrationLength(AndroidArguments arguments) {
    if (const auto* effect = arguments.empty() ? nullptr : std::get_if<AndroidObject>(arguments.data())) {
        return StateOf(*effect).milliseconds;
    }
    if (const auto* pattern = arguments.empty() ? nullptr : std::get_if<std::vector<std::int64_t>>(arguments.data())) {
        // Pauses count towards the length: 0, 100, 50 and 100 give 250 ms, and an empty pattern
        // gives 0.
        return std::reduce(pattern->begin(), pattern->end());
    }
    return At<std::int64_t>(arguments, 0);
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

bool HasRealWindow() { return Window::Current() != nullptr && !Window::Current()->IsOffscreen(); }

std::optional<AndroidValue> CallIntent(const AndroidObject& intent, std::string_view method,
                                       AndroidArguments arguments) {
    // Called on the class, which has no State, so it comes before StateOf(intent). The chooser
    // gets a copy of the wrapped intent's State, which leaves that intent's own action as it was.
    if (method == "createChooser") {
        State chooser = StateOf(At<AndroidObject>(arguments, 0));
        chooser.action = "android.intent.action.CHOOSER";
        return Make(INTENT, chooser);
    }
    State& state = StateOf(intent);
    if (method == "setAction") {
        state.action = At<std::string>(arguments, 0);
    } else if (method == "setType") {
        state.type = At<std::string>(arguments, 0);
    } else if (method == "setData") {
        state.address = AddressAt(arguments, 0);
    } else if (method != "setPackage" && method != "putExtra" && method != "addFlags") {
        return std::nullopt;
    }
    // The same intent, sharing its State, so that calls can be chained.
    return intent;
}

std::optional<AndroidValue> CallOther(const AndroidObject& target, std::string_view method,
                                      AndroidArguments arguments) {
    const auto is = [&](std::string_view className, std::string_view name) {
        return target.ClassName() == className && method == name;
    };
    if (is(EFFECT, "createOneShot") || is(EFFECT, "createWaveform")) {
        return Make(EFFECT, {.milliseconds = VibrationLength(arguments)});
    }
    if (is(URI, "parse")) return Make(URI, {At<std::string>(arguments, 0)});
    if (is(URI, "fromFile")) return Make(URI, {"file://" + AddressAt(arguments, 0)});
    if (is(FILE_PROVIDER, "getUriForFile")) {
        return Make(URI, {"content://" + At<std::string>(arguments, 1) + AddressAt(arguments, 2)});
    }
    if (std::error_code unreadable; is(FILE_CLASS, "exists")) {
        // With an error code, a path that cannot be examined counts as missing instead of
        // throwing.
        return std::filesystem::exists(StateOf(target).address, unreadable);
    }
    if (is(PACKAGE_MANAGER, "getInstalledPackages")) return Make(PACKAGE_LIST);
    // The list stands for this app alone, so "get" hands out the same package whatever the index.
    if (is(PACKAGE_LIST, "size")) return 1;
    if (is(PACKAGE_LIST, "get")) return Make(PACKAGE_INFO);
    return std::nullopt;
}

}  // namespace

AndroidObject DesktopBridge::New(std::string_view className, AndroidArguments arguments) {
    if (className == INTENT) return Make(INTENT, {.action = arguments.empty() ? "" : At<std::string>(arguments, 0)});
    if (className == FILE_CLASS) return Make(FILE_CLASS, {At<std::string>(arguments, 0)});
    throw AndroidError(fmt::format("There is no Android class {} to construct", className));
}

AndroidValue DesktopBridge::Call(const AndroidObject& target, std::string_view method, AndroidArguments arguments) {
    const std::string& type = target.ClassName();
    // Empty means that there is no such method; a method without a result gives an AndroidValue
    // that holds std::monostate instead.
    std::optional<AndroidValue> result;
    if (type == ACTIVITY || type == CONTEXT) {
        result = CallContext(method, arguments);
    } else if (type == VIBRATOR) {
        result = CallVibrator(method, arguments);
    } else {
        result = type == INTENT ? CallIntent(target, method, arguments) : CallOther(target, method, arguments);
    }
    if (!result) throw AndroidError(fmt::format("The Android class {} has no method {}", type, method));
    return *result;
}

AndroidValue DesktopBridge::Get(const AndroidObject& target, std::string_view field) {
    const auto is = [&](std::string_view className, std::string_view name) {
        return target.ClassName() == className && field == name;
    };
    if (is(Android::PLAYER_CLASS, "currentActivity")) return Make(ACTIVITY);
    if (is("android.os.Build$VERSION", "SDK_INT")) return API_LEVEL;
    if (is(CONTEXT, "VIBRATOR_SERVICE")) return "vibrator";
    if (is(INTENT, "ACTION_VIEW")) return ACTION_VIEW;
    if (is(INTENT, "ACTION_SEND")) return "android.intent.action.SEND";
    if (is(INTENT, "EXTRA_TEXT")) return "android.intent.extra.TEXT";
    if (is(INTENT, "EXTRA_STREAM")) return "android.intent.extra.STREAM";
    if (is(INTENT, "FLAG_GRANT_READ_URI_PERMISSION")) return 1;
    if (is(PACKAGE_INFO, "packageName")) return ProgramInfo::Read().identifier;
    throw AndroidError(fmt::format("The Android class {} has no field {}", target.ClassName(), field));
}

void DesktopBridge::OpenUrl(std::string_view address) {
    // The system's opener would run whatever handles any other scheme.
    const std::string url = fmt::format("{}{}", IsWebAddress(address) ? "" : "https://", address);
    Log::Info("Web address: {}", url);
    if (HasRealWindow() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

std::optional<AndroidValue> DesktopBridge::CallContext(std::string_view method, AndroidArguments arguments) {
    if (method == "getApplicationContext") return Make(CONTEXT);
    if (method == "getPackageManager") return Make(PACKAGE_MANAGER);
    if (method == "getPackageName") return ProgramInfo::Read().identifier;
    // An unknown service gives an empty value, so asking for it as an AndroidObject throws
    // InvalidCastError in Unwrap.
    if (method == "getSystemService")
        return At<std::string>(arguments, 0) == "vibrator" ? Make(VIBRATOR) : AndroidValue();
    if (method != "startActivity") return std::nullopt;

    const State& intent = StateOf(At<AndroidObject>(arguments, 0));
    if (intent.action == ACTION_VIEW && IsWebAddress(intent.address)) {
        OpenUrl(intent.address);
    } else {
        Log::Info("Intent {}, of type \"{}\"", intent.action, intent.type);
    }
    return AndroidValue();
}

std::optional<AndroidValue> DesktopBridge::CallVibrator(std::string_view method, AndroidArguments arguments) {
    if (method == "hasVibrator") return Haptic() != nullptr;
    if (method == "vibrate") {
        // A negative length becomes 0, since the cast to an unsigned type would make -1 into
        // 4,294,967,295 ms.
        const auto milliseconds = static_cast<Uint32>(std::max<std::int64_t>(VibrationLength(arguments), 0));
        if (Haptic() != nullptr) SDL_HapticRumblePlay(Haptic(), RUMBLE_STRENGTH, milliseconds);
    } else if (method == "cancel") {
        if (Haptic() != nullptr) SDL_HapticRumbleStop(Haptic());
    } else {
        return std::nullopt;
    }
    return AndroidValue();
}

SDL_Haptic* DesktopBridge::Haptic() {
    if (_haptic) return _haptic->get();
    // The outer optional records that the search was made, the pointer within it what was found.
    // Filling it first means that a failed search is not repeated, even if a real window comes
    // later.
    _haptic.emplace();
    if (!HasRealWindow() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    // The deleter also runs for a null device, as the shared pointer owns it all the same, so each
    // successful SDL_InitSubSystem is matched by one SDL_QuitSubSystem.
    _haptic->reset(SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr, [](SDL_Haptic* haptic) {
        if (haptic != nullptr) SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    });
    // A device that cannot rumble is let go at once, which closes it and ends the subsystem
    // through the deleter.
    if (*_haptic && SDL_HapticRumbleInit(_haptic->get()) != 0) _haptic->reset();
    return _haptic->get();
}

}  // namespace Engine
