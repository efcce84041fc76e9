#include "storage/SaveFolder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "storage/records/FileHandler.h"

namespace Korvane::StorageDomain::Core {

namespace {

namespace fs = std::filesystem;

void MoveAsideIfThere(const fs::path& path) {
    if (exists(symlink_status(path))) Engine::Files::MoveAside(path);
}

std::string_view RequirePlainName(std::string_view storageName) {
    const fs::path name(storageName);
    if (name.empty() || name.has_root_path() || name.has_parent_path() || name == "." || name == "..") {
        throw std::invalid_argument(fmt::format("\"{}\" is not the name of a storage", storageName));
    }
    return storageName;
}

}  // namespace

SaveFolder::SaveFolder(std::string_view dataPath, std::string_view storageName)
    : _name(RequirePlainName(storageName)),
      _root(fmt::format("{}/{}/", dataPath, fmt::format(DATABASE_DIRECTORY_NAME, storageName))) {}

bool SaveFolder::Exists() const { return fs::is_directory(_root); }

void SaveFolder::Create() const {
    if (!fs::create_directories(_root)) {
        // Only this game writes here (it holds the data folder's lock), so none of them is still being written.
        for (const fs::directory_entry& entry : fs::directory_iterator(_root)) {
            if (Engine::Files::IsTemporary(entry.path()) && !entry.is_directory()) fs::remove(entry.path());
        }
    }
}

void SaveFolder::Delete() const { fs::remove_all(_root); }

void SaveFolder::Reject(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    try {
        MoveAsideIfThere(path);
    } catch (const std::system_error&) {
        _rejectedInPlace.insert(path);
    }
}

std::string SaveFolder::PrepareToWrite(std::string_view fileName) {
    std::string path = PathOf(fileName);
    fs::create_directories(_root);
    // A write replaces the file and its last good copy.
    for (const std::string& replaced : {path, FileHandler::PreviousOf(path)}) {
        if (!_rejectedInPlace.contains(replaced)) continue;
        MoveAsideIfThere(replaced);
        _rejectedInPlace.erase(replaced);
    }
    return path;
}

}  // namespace Korvane::StorageDomain::Core
