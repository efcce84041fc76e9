/*
 * Works out the folders for user data and for content from the environment, the user database and
 * the path of the running executable.
 */
#include "engine/platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine::Folders {

namespace {

std::filesystem::path Home() {
    // An empty HOME counts as unset, since it would give a relative path.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = ::getpwuid(::getuid())) return user->pw_dir;
    throw std::runtime_error("There is no home folder to keep the saves in; set XDG_DATA_HOME");
}

}  // namespace

std::filesystem::path UserData(std::string_view program) {
    const char* base = std::getenv("XDG_DATA_HOME");
    return (base != nullptr && *base == '/' ? std::filesystem::path(base) : Home() / ".local/share") / program;
}

std::filesystem::path Content(std::string_view program) {
    // The first parent drops the file name, the second its folder: "/usr/bin/game" gives
    // "/usr/share/game/content".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / program / "content";
}

}  // namespace Engine::Folders
