/*
 * Runs the whole life of a windowed game: it makes the application, takes the data folder, opens
 * window and sound, launches, and loops until a quit. The folder is taken before the window opens,
 * so a second game on the same data logs the error and returns a failure status without ever
 * showing a window.
 */
#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "startup/Game.h"
#include "storage/DataFolderLock.h"

namespace Managements::Core {

using Engine::Application;

namespace {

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

}  // namespace

int Game::Play(std::string_view firstScene) {
    Application application({.contentFolder = Engine::Folders::Content(PROGRAM_NAME),
                             .dataFolder = Engine::Folders::UserData(PROGRAM_NAME),
                             .seed = std::random_device()()});
    // Optional so that the lock can be made inside the try and still be held until the function
    // returns.
    std::optional<Korvane::StorageDomain::Core::DataFolderLock> folderLock;
    try {
        folderLock.emplace(application.DataFolder());
    } catch (const Korvane::StorageDomain::Core::FolderInUseError& error) {
        Engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
    // Declared after the application and so destroyed before it: the default signal handling is
    // back before the application goes.
    const QuitOnSignals quitOnSignals;

    Engine::Window::Open({.title = Engine::ProgramInfo::Read().product,
                          .icon = application.ContentFolder() / "sprites/icons/app_icon.svg"});
    Engine::Graphics::Get().SetDrawsEveryFrame(true);
    Engine::AudioDevice::Get().Open();

    Launch(firstScene);
    return application.Run();
}

}  // namespace Managements::Core
