/*
 * Keeps the application's one Android bridge, a DesktopBridge until SetBridge swaps it, for
 * AndroidObject to send its calls through.
 */
#include "engine/platform/Android.h"

#include "engine/core/Application.h"
#include "engine/platform/DesktopBridge.h"

namespace Engine::Android {

namespace {

struct CurrentBridge final : Subsystem {
    std::shared_ptr<IAndroidBridge> bridge = std::make_shared<DesktopBridge>();
};

}  // namespace

IAndroidBridge& Bridge() { return *Application::System<CurrentBridge>().bridge; }

void SetBridge(std::shared_ptr<IAndroidBridge> bridge) {
    // A null is refused here because Bridge dereferences the pointer without a check.
    if (!bridge) throw NullReferenceError("There must be an Android bridge");
    Application::System<CurrentBridge>().bridge = std::move(bridge);
}

AndroidObject CurrentActivity() { return AndroidObject::Class(PLAYER_CLASS).Get<AndroidObject>("currentActivity"); }

}  // namespace Engine::Android
