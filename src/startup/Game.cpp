#include "startup/Game.h"

#include <cstdlib>

#include "engine/EngineTypes.h"
#include "engine/assets/SceneLoader.h"
#include "frame/app/MainManager.h"
#include "gameplay/GameplayTypes.h"
#include "resources/ResourceTypes.h"
#include "services/ServiceTypes.h"
#include "startup/ContentCheck.h"
#include "startup/Startup.h"
#include "startup/levels/LevelConfigData.h"
#include "startup/levels/LevelStartup.h"
#include "storage/DataFolderLock.h"
#include "ui/UiTypes.h"

namespace Managements::Core {

void Game::RegisterTypes() {
    Engine::RegisterEngineTypes();
    Korvane::ResourceDomain::RegisterResourceTypes();
    ::Services::RegisterServiceTypes();
    RegisterGameplayTypes();
    ::UI::RegisterUiTypes();
    Engine::RegisterTypes<Startup, MainManager, LevelStartup, ::Services::Data::Level::LevelConfigData>();
}

void Game::Launch(std::string_view firstScene) {
    // Before anything is read or written there: a game that is refused the folder leaves it as it was.
    auto& application = Engine::Application::Current();
    const auto& lock = application.Keep<Korvane::StorageDomain::Core::DataFolderLock>(application.DataFolder());
    // Every file of the folder is written only while it is still the one that is locked.
    if (const auto locked = lock.Identity()) application.KeepDataFolder(*locked);
    RegisterTypes();
    if (firstScene.empty()) {
        try {
            ContentCheck::CheckFirstScene();
        } catch (const Engine::ContentError& error) {
            Abort(error.what());
            return;
        }
        Engine::SceneLoader::Get().LoadScene(0);
    } else {
        Engine::SceneLoader::Get().LoadScene(std::string(firstScene));
    }
}

void Game::Abort(std::string_view reason) {
    Log::Error("The game cannot start: {}", reason);
    Engine::Application::Current().RequestQuit(EXIT_FAILURE);
}

}  // namespace Managements::Core
