#include "storage/SaveFolder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "storage/SaveJournal.h"
#include "storage/records/FileHandler.h"

namespace Korvane::StorageDomain::Core {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> MoveAsideIfThere(const fs::path& path) {
    if (!exists(symlink_status(path))) return std::nullopt;
    return Engine::Files::MoveAside(path);
}

/// A file cannot replace a folder, so a folder where the last good copy of a record goes would stop every save of that
/// record. An empty one holds nothing and goes; one that holds anything is kept under another name.
void SetAsideFolder(const fs::path& path) {
    if (!is_directory(symlink_status(path))) return;
    if (fs::is_empty(path)) {
        fs::remove(path);
        Engine::Log::Warning("{} was an empty folder in the way of the saves, and is removed", path.string());
    } else {
        const fs::path moved = Engine::Files::MoveAside(path);
        Engine::Log::Warning("{} is a folder in the way of the saves, and is kept aside as {}", path.string(),
                             moved.string());
    }
}

/// What stands at the folder's path, as the end of "... is ...".
const char* KindOf(const fs::file_status& status) {
    switch (status.type()) {
        case fs::file_type::regular: return "a file";
        case fs::file_type::symlink: return "a link that leads to no folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "not a folder";
    }
}

std::string_view RequirePlainName(std::string_view storageName) {
    const fs::path name(storageName);
    if (name.empty() || name.has_root_path() || name.has_parent_path() || name == "." || name == "..") {
        throw std::invalid_argument(fmt::format("\"{}\" is not the name of a storage", storageName));
    }
    return storageName;
}

}  // namespace

SaveFolder::SaveFolder(std::string_view dataPath, std::string_view storageName, const DataFolderLock* lock)
    : _name(RequirePlainName(storageName)),
      _root(fmt::format("{}/{}/", dataPath, fmt::format(DATABASE_DIRECTORY_NAME, storageName))),
      _lock(lock) {
    if (Exists()) _identity = Engine::Files::IdentityOf(Folder());
}

fs::path SaveFolder::Folder() const { return fs::path(_root).parent_path(); }

bool SaveFolder::Exists() const { return fs::is_directory(_root); }

void SaveFolder::Create(bool isOnlyWriter) {
    if (!Take() && isOnlyWriter) {
        for (const fs::directory_entry& entry : fs::directory_iterator(_root)) {
            if (Engine::Files::IsTemporary(entry.path()) && !entry.is_directory()) fs::remove(entry.path());
        }
    }
}

bool SaveFolder::Take() {
    const fs::path folder = Folder();
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(folder, unknown);
    // A link to a folder is followed, as players keep their saves on another disk that way. Anything else there would
    // stop every save of the session.
    if (fs::exists(status) && !fs::is_directory(fs::status(folder, unknown))) {
        const fs::path moved = Engine::Files::MoveAside(folder);
        Engine::Log::Error("{} cannot be used, and is kept aside as {}: it is {}, and the saves need a folder there",
                           folder.string(), moved.string(), KindOf(status));
    }
    const bool isMade = fs::create_directories(folder);
    _identity = Engine::Files::IdentityOf(folder);
    return isMade;
}

void SaveFolder::RequireInPlace() const {
    if (Engine::Files::IdentityOf(Folder()) == _identity) return;
    throw Engine::DataFolderReplacedError(fmt::format(
        "{} has been moved or replaced since this game began to save there, so nothing more is saved there until it "
        "is back",
        Folder().string()));
}

void SaveFolder::Delete() {
    fs::remove_all(_root);
    _identity.reset();
}

std::set<std::string, std::less<>> SaveFolder::Records() const {
    std::set<std::string, std::less<>> records;
    const std::string copy = FileHandler::PreviousOf("");
    std::error_code error;
    for (fs::directory_iterator entry(_root, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::error_code unknown;
        if (!entry->is_regular_file(unknown) || Engine::Files::IsTemporary(name)) continue;
        if (name.find(".rejected") != std::string::npos || name == SaveJournal::FILE_NAME) continue;
        if (name.ends_with(copy)) name.resize(name.size() - copy.size());
        records.insert(std::move(name));
    }
    return records;
}

std::optional<fs::path> SaveFolder::Reject(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    try {
        return MoveAsideIfThere(path);
    } catch (const std::system_error&) {
        _rejectedInPlace.insert(path);
        return std::nullopt;
    }
}

std::string SaveFolder::PrepareToWrite(std::string_view fileName) {
    if (_lock != nullptr) _lock->RequireInPlace();
    // A folder that could not be made before is made now; one that was is written only while it is in place.
    if (_identity) {
        RequireInPlace();
    } else {
        Take();
    }
    std::string path = PathOf(fileName);
    // A write replaces the file and its last good copy.
    const std::string previous = FileHandler::PreviousOf(path);
    for (const std::string& replaced : {path, previous}) {
        if (!_rejectedInPlace.contains(replaced)) continue;
        MoveAsideIfThere(replaced);
        _rejectedInPlace.erase(replaced);
    }
    SetAsideFolder(previous);
    return path;
}

}  // namespace Korvane::StorageDomain::Core
