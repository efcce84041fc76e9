#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Korvane::StorageDomain::Core {

/// The folder of one storage. It sees to it that a file which could not be used is never written over.
class SaveFolder {
public:
    SaveFolder(std::string_view dataPath, std::string_view storageName);

    const std::string& Name() const { return _name; }
    /// Ends in "/".
    const std::string& Root() const { return _root; }
    std::string PathOf(std::string_view fileName) const { return _root + std::string(fileName); }

    bool Exists() const;
    void Create() const;
    void Delete() const;

    /// Moves the file aside, unless it is missing or empty. If it cannot be moved now, `PrepareToWrite` tries again.
    void Reject(std::string_view fileName);
    /// The file's path. Throws if the folder cannot be made, or a rejected file is still in the way.
    std::string PrepareToWrite(std::string_view fileName);

private:
    std::string _name;
    std::string _root;
    std::set<std::string> _rejectedInPlace;
};

}  // namespace Korvane::StorageDomain::Core
