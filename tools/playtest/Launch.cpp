/*
 * Brings the game up in two waits, each stepping the application frame by frame: first until the
 * service provider exists, then until the level-started event arrives.
 */
#include "playtest/Launch.h"

#include <cmath>
#include <functional>

#include "engine/core/Application.h"
#include "frame/Prelude.h"
#include "frame/app/MainManager.h"
#include "startup/Game.h"

namespace Playtest {

namespace {

using Managements::Core::MainManager;

void StepUntilStarted(const std::function<bool()>& hasStarted, float seconds) {
    auto& application = Engine::Application::Current();
    // Counts 60 steps to the second, so 10 seconds allow 600 steps. The condition is tested once
    // more after the last one.
    for (long frames = std::lround(seconds * 60); !application.IsQuitRequested() && !hasStarted(); --frames) {
        if (frames == 0) break;
        application.Step();
    }
    if (application.IsQuitRequested() || !hasStarted()) throw std::runtime_error("The game did not start");
}

}  // namespace

void LaunchToLevel(float seconds) {
    Managements::Core::Game::Launch();
    StepUntilStarted([] { return MainManager::ServiceProvider() != nullptr; }, seconds);

    const Object listener;
    bool hasStarted = false;
    auto& event = *Ref<IServiceProvider>(MainManager::ServiceProvider())->GetService<IEvent>();
    // Listening begins before the next step, so an event raised during it is heard.
    ListenToEvent(&event, EEventType::OnLevelStarted, Bind(&listener, [&](const std::string&) { hasStarted = true; }));
    StepUntilStarted([&] { return hasStarted; }, seconds);
}

}  // namespace Playtest
