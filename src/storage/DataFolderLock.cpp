#include "storage/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace Korvane::StorageDomain::Core {

namespace {

struct Held {
    int descriptor = -1;
    int count = 0;
    pid_t process = 0;  ///< A child that a fork made is another game, which does not hold what its parent holds.
};

/// The folders that this process holds, by their full path.
std::map<std::string, Held>& HeldFolders() {
    static std::map<std::string, Held> held;
    return held;
}

std::mutex& HeldMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    _folder = std::filesystem::weakly_canonical(std::filesystem::absolute(folder)).string();
    const std::scoped_lock lock(HeldMutex());
    Held& held = HeldFolders()[_folder];
    if (held.count > 0 && held.process == ::getpid()) {
        ++held.count;
        return;
    }
    if (held.descriptor >= 0) ::close(held.descriptor);
    held = {.count = 1, .process = ::getpid()};

    // A folder that cannot be made holds no saves either, and each save says so.
    const std::string path = (std::filesystem::path(_folder) / FILE_NAME).string();
    held.descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (held.descriptor < 0 || ::flock(held.descriptor, LOCK_EX | LOCK_NB) == 0) return;

    ::close(held.descriptor);
    HeldFolders().erase(_folder);
    throw FolderInUseError(fmt::format("The game is already running on {}", _folder));
}

DataFolderLock::~DataFolderLock() {
    const std::scoped_lock lock(HeldMutex());
    Held& held = HeldFolders().at(_folder);
    if (--held.count > 0) return;
    if (held.descriptor >= 0) ::close(held.descriptor);
    HeldFolders().erase(_folder);
}

}  // namespace Korvane::StorageDomain::Core
