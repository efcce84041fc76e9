#include "storage/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Korvane::StorageDomain::Core {

namespace {

/// How often the folder is opened again when another one has taken its place between the opening and the locking.
constexpr int ATTEMPTS = 10;

struct Held {
    int folder = -1;  ///< Below 0 if the folder could not be opened.
    int file = -1;    ///< Below 0 if "Instance.lock" could not be opened as a file.
    int count = 0;
    pid_t process = 0;  ///< A child that a fork made is another game, which does not hold what its parent holds.

    void Close() {
        for (const int descriptor : {folder, file}) {
            if (descriptor >= 0) ::close(descriptor);
        }
        folder = file = -1;
    }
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

/// Whether the descriptor is still the entry at the path: the folder may have been replaced before it was locked.
bool IsStillAt(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

/// Lets go of what was taken, and says why the game cannot have the folder.
[[noreturn]] void Refuse(const std::string& folder, int code, Held& held) {
    held.Close();
    if (code == EWOULDBLOCK) throw FolderInUseError(fmt::format("The game is already running on {}", folder));
    throw FolderInUseError(
        fmt::format("The game cannot start, as {} cannot be locked: {}", folder, std::strerror(code)));
}

/// "Instance.lock" as a regular file of the folder, once anything else there has been kept aside. Below 0 if it cannot
/// be opened.
int OpenLockFile(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A pipe opened for reading and writing does not wait for another end either.
        const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
        struct stat status {};
        if (file >= 0 && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
        if (file < 0 && errno != ELOOP && errno != EISDIR && errno != ENXIO) return -1;
        if (file >= 0) ::close(file);
        Engine::Files::KeepAside(path, "it is not a regular file of the folder");
    }
    return -1;
}

void Take(const std::string& folder, Held& held) {
    for (int attempt = 1;; ++attempt) {
        held.folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (held.folder < 0) {
            // A folder that cannot be made holds no saves either, and each save says so.
            Engine::Log::Warning("{} cannot be locked, so another game could use it at the same time: {}", folder,
                                 std::strerror(errno));
            return;
        }
        if (::flock(held.folder, LOCK_EX | LOCK_NB) != 0) Refuse(folder, errno, held);
        if (IsStillAt(held.folder, folder)) break;
        held.Close();
        if (attempt == ATTEMPTS) {
            throw FolderInUseError(fmt::format("The game cannot start, as {} keeps being replaced", folder));
        }
    }
    // Whatever is in the file's place, the folder is locked.
    const std::string path = folder + "/" + std::string(DataFolderLock::FILE_NAME);
    held.file = OpenLockFile(path);
    if (held.file < 0 || ::flock(held.file, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) Refuse(folder, EWOULDBLOCK, held);
    ::close(std::exchange(held.file, -1));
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
        _isHeld = held.folder >= 0;
        if (_isHeld) _identity = Engine::Files::IdentityOf(held.folder);
        return;
    }
    held.Close();
    held = {.count = 1, .process = ::getpid()};
    try {
        Take(_folder, held);
    } catch (const FolderInUseError&) {
        HeldFolders().erase(_folder);
        throw;
    }
    _isHeld = held.folder >= 0;
    if (_isHeld) _identity = Engine::Files::IdentityOf(held.folder);
}

void DataFolderLock::RequireInPlace() const {
    if (!_identity || Engine::Files::IdentityOf(_folder) == _identity) return;
    throw Engine::DataFolderReplacedError(fmt::format(
        "{} has been replaced by another folder since this game locked it, so nothing more is saved there", _folder));
}

DataFolderLock::~DataFolderLock() {
    const std::scoped_lock lock(HeldMutex());
    Held& held = HeldFolders().at(_folder);
    if (--held.count > 0) return;
    held.Close();
    HeldFolders().erase(_folder);
}

}  // namespace Korvane::StorageDomain::Core
