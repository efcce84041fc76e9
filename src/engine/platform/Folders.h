#pragma once

#include <filesystem>
#include <string_view>

namespace Engine::Folders {

/// Where a program keeps its user's data: under $XDG_DATA_HOME if that is an absolute path, else under ~/.local/share.
/// Throws if there is no home folder either.
std::filesystem::path UserData(std::string_view program);

/// The program's content: "share/<program>/content" beside the folder of the running executable. That is where it is
/// installed, and the build tree has a link there.
std::filesystem::path Content(std::string_view program);

}  // namespace Engine::Folders
