#pragma once

#include <optional>

#include "engine/platform/Android.h"

struct _SDL_Haptic;

namespace Engine {

/// Answers as an Android 13 device would on which only this app is installed. A vibration rumbles the first haptic
/// device, an intent to view a web address opens the browser, and any other intent is logged. It touches the desktop
/// only while there is a real window.
class DesktopBridge : public IAndroidBridge {
public:
    AndroidObject New(std::string_view className, AndroidArguments arguments) override;
    AndroidValue Call(const AndroidObject& target, std::string_view method, AndroidArguments arguments) override;
    AndroidValue Get(const AndroidObject& target, std::string_view field) override;
    std::string SystemDescription() override { return {}; }
    void OpenUrl(std::string_view address) override;

private:
    std::optional<AndroidValue> CallContext(std::string_view method, AndroidArguments arguments);
    std::optional<AndroidValue> CallVibrator(std::string_view method, AndroidArguments arguments);
    /// Looked for on first use; null if there is none.
    _SDL_Haptic* Haptic();

    std::optional<std::shared_ptr<_SDL_Haptic>> _haptic;
};

}  // namespace Engine
