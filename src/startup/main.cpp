/*
 * Runs the game and returns its exit code, or logs an escaped exception and returns failure.
 */
#include <cstdlib>

#include "engine/core/Log.h"
#include "startup/Game.h"

int main() {
    try {
        return Managements::Core::Game::Play();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
