#include "storage/SaveFolder.h"

#include <fmt/format.h>

#include <filesystem>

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
      _lock(lock) {}

bool SaveFolder::Exists() const { return fs::is_directory(_root); }

void SaveFolder::Create(bool isOnlyWriter) const {
    if (!fs::create_directories(_root) && isOnlyWriter) {
        for (const fs::directory_entry& entry : fs::directory_iterator(_root)) {
            if (Engine::Files::IsTemporary(entry.path()) && !entry.is_directory()) fs::remove(entry.path());
        }
    }
}

void SaveFolder::Delete() const { fs::remove_all(_root); }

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
    std::string path = PathOf(fileName);
    fs::create_directories(_root);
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
