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
    /// of `dataPath`, it writes only while that folder is still the locked one. It writes only in the folder that it
    /// found at its path, or made there: the one there now, if any.
    SaveFolder(std::string_view dataPath, std::string_view storageName, const DataFolderLock* lock = nullptr);

    const std::string& Name() const { return _name; }
    /// Ends in "/".
    const std::string& Root() const { return _root; }
    std::string PathOf(std::string_view fileName) const { return _root + std::string(fileName); }

    bool Exists() const;
    /// Makes the folder if there is none, once anything at its path that is neither a folder nor a link to one is kept
    /// aside, and writes only in that folder from then on. Also clears away what writes that were cut short left
    /// behind, if `isOnlyWriter`: only while the data folder's lock is held can none of them be another game's write
    /// in flight.
    void Create(bool isOnlyWriter);
    /// Deletes the folder and all it holds. The next write makes a new one, and writes only there.
    void Delete();

    /// The records that it holds, by name: a last good copy counts for its record. Temporary and rejected files, and
    /// the journal of a save, do not count. None if it cannot be read.
    std::set<std::string, std::less<>> Records() const;

    /// Moves the file aside, if it is there, empty or not, and says where it is now. If it cannot be moved now, it is
    /// none: the file stays where it is, and `PrepareToWrite` tries again before anything is written over it.
    std::optional<std::filesystem::path> Reject(std::string_view fileName);
    /// The file's path. Sets aside a folder where its last good copy goes, and says so. Throws if the folder cannot be
    /// made, or a rejected file or a folder is still in the way, or if another folder has taken the locked one's place
    /// or this one's (`Engine::DataFolderReplacedError`).
    std::string PrepareToWrite(std::string_view fileName);

private:
    /// The folder itself: `Root` without its final "/", so that a link there is seen as a link.
    std::filesystem::path Folder() const;
    /// Makes the folder as `Create` does, and answers whether it had to be made.
    bool Take();
    /// Throws `Engine::DataFolderReplacedError` if the folder that it writes in is no longer at its path.
    void RequireInPlace() const;

    std::string _name;
    std::string _root;
    const DataFolderLock* _lock;
    std::set<std::string> _rejectedInPlace;
    std::optional<Engine::Files::Identity> _identity;  ///< Of the folder that it writes in; none until it has one.
};

}  // namespace Korvane::StorageDomain::Core
