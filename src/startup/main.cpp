#include <csignal>
#include <cstdlib>
#include <random>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "startup/Game.h"

namespace {

namespace Game = Managements::Core::Game;
using Engine::Application;

/// While it lives, SIGINT and SIGTERM are requests to quit, so that the game saves.
class QuitOnSignals {
public:
    QuitOnSignals() {
        Handle([](int) { Application::Current().RequestQuit(); });
    }
    ~QuitOnSignals() { Handle(SIG_DFL); }

private:
    static void Handle(void (*handler)(int)) {
        std::signal(SIGINT, handler);
        std::signal(SIGTERM, handler);
    }
};

int Play() {
    Application application({.contentFolder = Engine::Folders::Content(Game::PROGRAM_NAME),
                             .dataFolder = Engine::Folders::UserData(Game::PROGRAM_NAME),
                             .seed = std::random_device()()});
    const QuitOnSignals quitOnSignals;

    Engine::Window::Open({.title = Engine::ProgramInfo::Read().product,
                          .icon = application.ContentFolder() / "sprites/icons/app_icon.svg"});
    Engine::Graphics::Get().SetDrawsEveryFrame(true);
    Engine::AudioDevice::Get().Open();

    Game::Launch();
    return application.Run();
}

}  // namespace

int main() {
    try {
        return Play();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
