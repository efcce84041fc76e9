/*
 * Forwards engine callbacks to the injected event bus; while Event is null, focus changes and
 * quitting are dropped.
 */
#include "frame/app/MainManager.h"

#include "engine/platform/Input.h"

namespace Managements::Core {

void MainManager::Describe(TypeBuilder<MainManager>& type) {
    type.Inject(&MainManager::Event).Method("Initialization", &MainManager::Initialization);
}

void MainManager::UpdateTask() {
    // Reacts to the moment of pressing, not to holding. The release sets the scale to 1, whatever
    // it was before the press.
    if (Engine::Input::WasKeyPressed(Engine::Key::Space)) Time::SetTimeScale(5);
    if (Engine::Input::WasKeyReleased(Engine::Key::Space)) Time::SetTimeScale(1);
}

void MainManager::OnApplicationFocus(bool hasFocus) {
    if (Event != nullptr) BroadcastEvent(Event, EEventType::OnApplicationStateChange, hasFocus);
}

void MainManager::OnApplicationQuit() {
    if (Event != nullptr) BroadcastEvent(Event, EEventType::OnApplicationQuit);
}

}  // namespace Managements::Core
