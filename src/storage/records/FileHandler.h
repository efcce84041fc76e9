#pragma once

#include "storage/records/ICryptographyHandler.h"
#include "storage/records/IPersistDataHandler.h"

namespace Korvane::StorageDomain::Core {

/// Keeps each record in a file of its own, which a write replaces as a whole or not at all. Any thread may call it.
/// The record that a write replaces is kept beside it, at `PreviousOf` its path.
class FileHandler final : public Object, public Abstraction::IPersistDataHandler {
public:
    using Serializable = Abstraction::Serializable;
    using IPersistDataHandler::LoadData;
    using IPersistDataHandler::LoadDataAsync;
    using IPersistDataHandler::LoadEncryptedData;

    /// The most that a record file may hold. The largest that the game writes, a board late in the campaign, is under a
    /// kilobyte.
    static constexpr std::size_t MAX_RECORD_BYTES = 16 << 20;

    static void Describe(TypeBuilder<FileHandler>& type);

    /// Without a cryptography handler it uses the default one.
    FileHandler(const Abstraction::IStorageSerializationHandler& jsonHandler,
                const Abstraction::ICryptographyHandler* cryptographyHandler);

    std::optional<std::string> LoadStringData(Path path, Bytes key) override;
    Task<std::optional<std::string>> LoadStringDataAsync(Path path, Bytes key) override;
    bool SaveStringData(std::string_view data, Path path, Bytes key) override;

    bool SaveData(Serializable data, Path path) override;
    Task<bool> SaveDataAsync(Serializable data, Path path, Action<> onDone) override;
    Task<Loaded> LoadDataAsync(Path path, const TypeInfo& dataType) override;

    bool SaveData(Serializable data, Path path, Bytes key) override;
    Task<bool> SaveDataAsync(Serializable data, Path path, Bytes key, Action<> onDone) override;
    Loaded LoadData(Path path, Bytes key, const TypeInfo& dataType) override;
    Task<Loaded> LoadDataAsync(Path path, Bytes key, const TypeInfo& dataType) override;

    bool SaveEncryptedData(Serializable data, Encoding encoding, Path path, Bytes key, Bytes iv) override;
    bool SaveEncryptedStringData(std::string_view data, Encoding encoding, Path path, Bytes key, Bytes iv) override;
    Loaded LoadEncryptedData(Encoding encoding, Path path, Bytes key, Bytes iv, const TypeInfo& dataType) override;
    Task<Loaded> LoadEncrypteDataAsync(Encoding encoding, Path path, Bytes key, Bytes iv,
                                       const TypeInfo& dataType) override;

    /// Both the record and the one that it replaced.
    void DeleteData(Path path) override;

    std::string RecordOf(Serializable data, Bytes key, const std::optional<std::string>& iv) const override;
    Loaded FromRecord(Bytes record, Bytes key, const std::optional<std::string>& iv,
                      const TypeInfo& dataType) const override;
    /// Puts the bytes of a record in place as a write of it does, keeping the one that they replace.
    static void PutRecord(Path path, std::string_view bytes);

    /// The last good copy of a record: the one that its newest write replaced.
    static std::string PreviousOf(Path path) { return path + ".previous"; }

    /// A whole text file.
    static std::optional<std::string> LoadFile(Path path);
    /// The same, but a missing file fails the task.
    static Task<std::optional<std::string>> LoadFileAsync(Path path);
    /// Writes the text and a line end.
    static bool SaveDataStringFile(std::string_view data, Path path);
    /// Reads a text that was saved without a key.
    static std::optional<std::string> LoadDataStringFile(Path path);

    Loaded LoadFile(Path path, Bytes key, const TypeInfo& dataType);
    Loaded LoadEncryptedFile(Encoding encoding, Path path, Bytes key, Bytes iv, const TypeInfo& dataType) const;

private:
    bool SaveHashedRecord(std::string_view text, Path path, Bytes key) const;
    std::string HashedRecordOf(std::string_view text, Bytes key) const;
    /// The text of a hashed record, or nothing if it is empty or fails its hash.
    std::optional<std::string> TextOfHashed(std::string_view bytes, Bytes key) const;
    /// The object of an encrypted record, or nothing if it is empty.
    Loaded FromEncrypted(std::string_view record, Encoding encoding, Bytes key, Bytes iv,
                         const TypeInfo& dataType) const;
    std::string EncryptedRecordOf(std::string_view text, Encoding encoding, Bytes key, Bytes iv) const;
    Loaded Deserialize(const std::optional<std::string>& text, const TypeInfo& dataType) const;
    Task<bool> SaveOnWorker(Serializable data, std::function<bool(std::string_view)> save, Action<> onDone) const;

    const Abstraction::IStorageSerializationHandler* _jsonHandler;
    const Abstraction::ICryptographyHandler* _cryptoHandler;
};

}  // namespace Korvane::StorageDomain::Core
