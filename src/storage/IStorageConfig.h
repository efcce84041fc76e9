#pragma once

#include <string>

namespace Korvane::StorageDomain::Abstraction {

class IStorageConfig {
public:
    virtual ~IStorageConfig() = default;

    /// Seconds between two timed saves.
    virtual int SavingInterval() const = 0;
    /// The bytes that key both the hash and the cipher. Saves can be read only with the key that wrote them.
    virtual std::string Key() const = 0;
    /// The 16 bytes of the cipher's initialisation vector.
    virtual std::string IV() const = 0;
    /// The saves are in "<StorageDataPath>/<PersistStorageName>_Storage/".
    virtual std::string PersistStorageName() const = 0;
    virtual std::string StorageDataPath() const = 0;
};

}  // namespace Korvane::StorageDomain::Abstraction
