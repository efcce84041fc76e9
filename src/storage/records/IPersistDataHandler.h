#pragma once

#include <memory>
#include <optional>
#include <string>

#include "storage/records/Encoding.h"
#include "storage/records/IStorageSerializationHandler.h"

namespace Korvane::StorageDomain::Abstraction {

/// Writes texts and objects as records, and reads them back.
///
/// A read gives nothing for an empty path, for a missing or empty record and for one that fails its hash; it throws
/// for one that cannot be made sense of. A write answers false for an empty path and throws if it fails.
/// An empty `key` is no key. The `Async` forms work on a worker thread and fail their task instead of throwing.
class IPersistDataHandler {
public:
    using Path = const std::string&;
    using Bytes = const std::string&;
    using Loaded = std::shared_ptr<Object>;

    virtual ~IPersistDataHandler() = default;

    /// Texts: hashed with a key, bare without. Only the `Async` form reads a bare one.
    virtual std::optional<std::string> LoadStringData(Path path, Bytes key) = 0;
    virtual Task<std::optional<std::string>> LoadStringDataAsync(Path path, Bytes key) = 0;
    virtual bool SaveStringData(std::string_view data, Path path, Bytes key) = 0;

    /// Objects as plain text. `onDone` is called on the worker, and not after a failure.
    virtual bool SaveData(Serializable data, Path path) = 0;
    virtual Task<bool> SaveDataAsync(Serializable data, Path path, Action<> onDone) = 0;
    virtual Task<Loaded> LoadDataAsync(Path path, const TypeInfo& dataType) = 0;

    /// Objects behind a keyed hash.
    virtual bool SaveData(Serializable data, Path path, Bytes key) = 0;
    virtual Task<bool> SaveDataAsync(Serializable data, Path path, Bytes key, Action<> onDone) = 0;
    virtual Loaded LoadData(Path path, Bytes key, const TypeInfo& dataType) = 0;
    virtual Task<Loaded> LoadDataAsync(Path path, Bytes key, const TypeInfo& dataType) = 0;

    /// Enciphered objects and texts.
    virtual bool SaveEncryptedData(Serializable data, Encoding encoding, Path path, Bytes key, Bytes iv) = 0;
    virtual bool SaveEncryptedStringData(std::string_view data, Encoding encoding, Path path, Bytes key, Bytes iv) = 0;
    virtual Loaded LoadEncryptedData(Encoding encoding, Path path, Bytes key, Bytes iv, const TypeInfo& dataType) = 0;
    virtual Task<Loaded> LoadEncrypteDataAsync(Encoding encoding, Path path, Bytes key, Bytes iv,
                                               const TypeInfo& dataType) = 0;

    virtual void DeleteData(Path path) = 0;

    /// The bytes that `SaveData` with a key, or `SaveEncryptedData` with an IV, would write for `data`, written
    /// nowhere: so that several records can be put in place as one.
    virtual std::string RecordOf(Serializable data, Bytes key, const std::optional<std::string>& iv) const = 0;
    /// The object of bytes that `RecordOf` made, read as the same bytes in a file are: nothing if they fail their hash.
    virtual Loaded FromRecord(Bytes record, Bytes key, const std::optional<std::string>& iv,
                              const TypeInfo& dataType) const = 0;

    /// The reads by type. Their tasks complete on the main thread.
    template <class T>
    std::shared_ptr<T> LoadData(Path path, Bytes key) {
        return std::static_pointer_cast<T>(LoadData(path, key, TypeOf<T>()));
    }
    template <class T>
    Task<std::shared_ptr<T>> LoadDataAsync(Path path) {
        return As<T>(LoadDataAsync(path, TypeOf<T>()));
    }
    template <class T>
    Task<std::shared_ptr<T>> LoadDataAsync(Path path, Bytes key) {
        return As<T>(LoadDataAsync(path, key, TypeOf<T>()));
    }
    template <class T>
    std::shared_ptr<T> LoadEncryptedData(Encoding encoding, Path path, Bytes key, Bytes iv) {
        return std::static_pointer_cast<T>(LoadEncryptedData(encoding, path, key, iv, TypeOf<T>()));
    }
    template <class T>
    Task<std::shared_ptr<T>> LoadEncryptedDataAsync(Encoding encoding, Path path, Bytes key, Bytes iv) {
        return As<T>(LoadEncrypteDataAsync(encoding, path, key, iv, TypeOf<T>()));
    }

private:
    template <class T>
    static Task<std::shared_ptr<T>> As(Task<Loaded> read) {
        const Loaded loaded = co_await read;
        co_return std::static_pointer_cast<T>(loaded);
    }
};

}  // namespace Korvane::StorageDomain::Abstraction
