#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Files.h"

namespace Korvane::StorageDomain::Core {

/// Another game holds the data folder, or it cannot be locked.
class FolderInUseError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// While it lives, no other process can take the data folder, so that two games never mix their saves. The system lets
/// go of it when the process ends in any way. One process may take the same folder as often as it likes.
///
/// The lock is held on the folder itself, which nothing inside it can swap or take away. "Instance.lock" in it is
/// locked as well, so that a game that locks only that file is kept out too, and keeps this one out. Anything at its
/// path that is not a regular file is kept aside.
class DataFolderLock {
public:
    static constexpr std::string_view FILE_NAME = "Instance.lock";

    /// Makes the folder if it is missing. Throws `FolderInUseError` if another process holds it, or if it is there
    /// and cannot be locked. Holds nothing, and says so, if the folder cannot be made or opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// False if there was no folder to lock: then it cannot be known that no other game writes in it.
    bool IsHeld() const { return _isHeld; }
    /// The folder that is locked; none if nothing is held.
    std::optional<Engine::Files::Identity> Identity() const { return _identity; }
    /// Throws `Engine::DataFolderReplacedError` if another folder has taken the place of the locked one at its path: a
    /// game writes only in the folder that it holds, and one put in its place may be another game's.
    void RequireInPlace() const;

private:
    std::string _folder;
    bool _isHeld = false;
    std::optional<Engine::Files::Identity> _identity;
};

}  // namespace Korvane::StorageDomain::Core
