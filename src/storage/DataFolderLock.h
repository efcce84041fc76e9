#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Korvane::StorageDomain::Core {

/// Another game holds the data folder.
class FolderInUseError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// While it lives, no other process can take the data folder, so that two games never mix their saves. The system lets
/// go of it when the process ends in any way. One process may take the same folder as often as it likes.
class DataFolderLock {
public:
    static constexpr std::string_view FILE_NAME = "Instance.lock";

    /// Makes the folder if it is missing. Throws `FolderInUseError` if another process holds it; holds nothing if the
    /// folder cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    std::string _folder;
};

}  // namespace Korvane::StorageDomain::Core
