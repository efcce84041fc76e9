#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "storage/DataFolderLock.h"

namespace Korvane::StorageDomain::Core {

/// The folder of one storage. It sees to it that a file which could not be used is never written over.
class SaveFolder {
public:
    /// The folder's name, from the storage's name.
    static constexpr std::string_view DATABASE_DIRECTORY_NAME = "{0}_Storage";

    /// Throws if the storage name is not a plain folder name, so that it cannot lead outside `dataPath`. Given the lock
    /// of `dataPath`, it writes only while that folder is still the locked one.
    SaveFolder(std::string_view dataPath, std::string_view storageName, const DataFolderLock* lock = nullptr);

    const std::string& Name() const { return _name; }
    /// Ends in "/".
    const std::string& Root() const { return _root; }
    std::string PathOf(std::string_view fileName) const { return _root + std::string(fileName); }

    bool Exists() const;
    /// Also clears away what writes that were cut short left behind, if `isOnlyWriter`: only while the data folder's
    /// lock is held can none of them be another game's write in flight.
    void Create(bool isOnlyWriter) const;
    void Delete() const;

    /// The records that it holds, by name: a last good copy counts for its record. Temporary and rejected files, and
    /// the journal of a save, do not count. None if it cannot be read.
    std::set<std::string, std::less<>> Records() const;

    /// Moves the file aside, if it is there, empty or not, and says where it is now. If it cannot be moved now, it is
    /// none: the file stays where it is, and `PrepareToWrite` tries again before anything is written over it.
    std::optional<std::filesystem::path> Reject(std::string_view fileName);
    /// The file's path. Sets aside a folder where its last good copy goes, and says so. Throws if the folder cannot be
    /// made, or a rejected file or a folder is still in the way, or if another folder has taken the locked one's place.
    std::string PrepareToWrite(std::string_view fileName);

private:
    std::string _name;
    std::string _root;
    const DataFolderLock* _lock;
    std::set<std::string> _rejectedInPlace;
};

}  // namespace Korvane::StorageDomain::Core
