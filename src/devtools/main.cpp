#include <cstdlib>

#include "devtools/DevtoolsTypes.h"
#include "engine/core/Log.h"
#include "startup/Game.h"

/// Plays a development scene, "Workbench" unless another is named.
int main(int argc, char** argv) {
    try {
        Devtools::RegisterDevtoolsTypes();
        return Managements::Core::Game::Play(argc > 1 ? argv[1] : "Workbench");
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
