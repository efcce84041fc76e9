/*
 * Registers for the start-up event and, when it fires, has the level service load the first
 * configured level.
 */
#include "startup/levels/LevelManager.h"

#include "startup/levels/LevelConfigData.h"

namespace Managements::Core::Level {

using Services::Abstraction::ILevelService;

void LevelManager::Describe(TypeBuilder<LevelManager>& type) { type.Constructor<IEvent&, ILevelService&>(); }

LevelManager::LevelManager(IEvent& event, ILevelService& levelService) : _levelService(&levelService) {
    event.ListenToStartupEvent({this, &LevelManager::OnStartup});
}

void LevelManager::OnStartup(IServiceProvider&) {
    const auto config = _levelService->GetLevelsConfig();
    // A missing config and an empty list both stop here, so front() below has an entry to return.
    if (!config || config->LevelsData().empty()) throw Engine::ContentError("No level is configured");
    _levelService->LoadLevel(config->LevelsData().front().LevelName);
}

}  // namespace Managements::Core::Level
