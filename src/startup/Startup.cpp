/*
 * Turns the first scene into a running game: waking starts a coroutine that fills the service
 * container and builds it, and the container calls back when it is done. The callback then
 * announces the services, turns updates on, starts the splash screen and destroys this component.
 * An exception caught during the build ends the program through Game::Abort.
 */
#include "startup/Startup.h"

#include "engine/platform/Device.h"
#include "engine/render/Font.h"
#include "frame/app/LogService.h"
#include "frame/app/MainManager.h"
#include "startup/Game.h"
#include "startup/ServiceRegistrations.h"
#include "ui/audio/AudioManager.h"
#include "ui/screenstack/UIManager.h"

namespace Managements::Core {

using Engine::Application;
using Korvane::UIDomain::Abstraction::IUIEventHandler;
using Services::Abstraction::Audio::IAudioEffect;
using UserInterface::UIManager;

void Startup::Describe(TypeBuilder<Startup>& type) {
    type.Field("_cameraManager", &Startup::_cameraManager)
        .Field("_healthBarPool", &Startup::_healthBarPool)
        .Field("_uiTutorialController", &Startup::_uiTutorialController)
        .Field("_splashScreen", &Startup::_splashScreen);
}

// Awake cannot wait, so the task is left to run by itself; BuildServices catches its own errors
// because nobody awaits it.
void Startup::Awake() { Engine::Forget(BuildServices()); }

Task<> Startup::BuildServices() {
    try {
        // A game without its font would show no word at all.
        Engine::Font::RequireDefault();
        // The application keeps the container, not this component, which destroys itself while the
        // services must live on.
        auto& services = Application::Current().Keep<ServiceCollection>(std::string(INIT_METHOD_NAME));
        ServiceRegistrations::RegisterAll(services);
        RegisterSceneServices(services);
        Application::Current().KeepsScreenAwake = true;

        const Task<> build = services.Build({this, &Startup::StartupDone});
        co_await build;
    } catch (const std::exception& error) {
        Game::Abort(error.what());
    }
}

// These objects already exist in the scene, so they are registered as instances instead of being
// left to the container to create.
void Startup::RegisterSceneServices(ServiceCollection& services) const {
    services.AddSingleton<Camera::CameraManager>(_cameraManager);
    services.AddSingleton<Gameplay::ProgressBarPool>(_healthBarPool);
    services.AddSingleton<Gameplay::Tutorial::UiTutorialController>(_uiTutorialController);
    services.AddSingleton<MainManager>(GetComponent<MainManager>());
    services.AddSingleton<UIManager>(GetComponent<UIManager>());
    // The same component as on the line before, now also found by the interface for screen events.
    services.AddSingleton<IUIEventHandler, UIManager>(GetComponent<UIManager>());
    services.AddSingleton<IAudioEffect, Audio::AudioManager>(GetComponentInChildren<Audio::AudioManager>());
}

void Startup::StartupDone(IServiceProvider& services) {
    Application::Current().RunInBackground = true;
    Application::Current().TargetFrameRate = 60;

    const std::string userName = Engine::Device::UserName();
    Log::Info(userName);
    if (auto* log = services.GetService<Services::Abstraction::ILogService>()) log->EnableTag(userName);
    Engine::Device::ReleaseUnusedMemory();

    // Listeners hear of the services before the first task update, and the splash screen starts
    // only after both.
    Ref(services.GetService<IEvent>())->BroadcastStartupEvent(services);
    if (auto* updateTask = services.GetService<IUpdateTask>()) updateTask->EnableUpdate();
    if (_splashScreen) _splashScreen->Initialize(services);

    // Set before the component is destroyed, so that whoever still holds it can read that the
    // start succeeded.
    _isStarted = true;
    Destroy(*this);
}

}  // namespace Managements::Core
