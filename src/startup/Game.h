#pragma once

#include <string_view>

/// What a program needs in order to run the game on an `Application`.
namespace Managements::Core::Game {

/// Names the game's content and data folders.
inline constexpr std::string_view PROGRAM_NAME = "mandible";

/// Lets content name the classes of every layer.
void RegisterTypes();

/// Takes the data folder for as long as the application lives, then loads the first scene, or the one named, which
/// starts everything else over the next frames. Throws `FolderInUseError` if another game has the folder, and throws
/// if that scene cannot be loaded.
void Launch(std::string_view firstScene = {});

/// Opens the window and the sound, launches, and runs until the player quits. Returns the exit status.
int Play(std::string_view firstScene = {});

/// For a failure after which there can be no game: says why, and asks the application to quit with a failure status.
void Abort(std::string_view reason);

}  // namespace Managements::Core::Game
