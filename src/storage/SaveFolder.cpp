#include "storage/SaveFolder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Files.h"

namespace Korvane::StorageDomain::Core {

namespace {

void MoveAsideUnlessEmpty(const std::filesystem::path& path) {
    if (!exists(path) || (is_regular_file(path) && file_size(path) == 0)) return;
    Engine::Files::MoveAside(path);
}

}  // namespace

SaveFolder::SaveFolder(std::string_view dataPath, std::string_view storageName)
    : _name(storageName), _root(fmt::format("{}/{}_Storage/", dataPath, storageName)) {}

bool SaveFolder::Exists() const { return std::filesystem::is_directory(_root); }

void SaveFolder::Create() const { std::filesystem::create_directories(_root); }

void SaveFolder::Delete() const { std::filesystem::remove_all(_root); }

void SaveFolder::Reject(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    try {
        MoveAsideUnlessEmpty(path);
    } catch (const std::system_error&) {
        _rejectedInPlace.insert(path);
    }
}

std::string SaveFolder::PrepareToWrite(std::string_view fileName) {
    std::string path = PathOf(fileName);
    Create();
    if (_rejectedInPlace.contains(path)) {
        MoveAsideUnlessEmpty(path);
        _rejectedInPlace.erase(path);
    }
    return path;
}

}  // namespace Korvane::StorageDomain::Core
