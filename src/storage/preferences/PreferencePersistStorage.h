/*
 * Declares a store of objects under preference keys that supports just part of the
 * IPersistDataHandler interface. Keyed saves and loads, encrypted saves and loads of objects, and
 * deletion are supported; the remaining overrides throw NotSupportedError, so code that holds the
 * plain interface must know which store it has. The task forms throw in the call itself, before
 * there is a task, so a caller has to guard the call and not the wait.
 */
#pragma once

#include "storage/records/ICryptographyHandler.h"
#include "storage/records/IPersistDataHandler.h"

namespace Korvane::StorageDomain::Core {

/// An operation that the preference store has no form of.
struct NotSupportedError : std::logic_error {
    NotSupportedError() : std::logic_error("The preference storage does not support this operation") {}
};

/// Keeps hashed and enciphered objects in the engine's preferences; a path is a preference key. A hash is kept under
/// the same key with "hashData" behind it, a ciphertext as Base64.
class PreferencePersistStorage final : public Object, public Abstraction::IPersistDataHandler {
public:
    using Serializable = Abstraction::Serializable;
    using IPersistDataHandler::LoadData;
    using IPersistDataHandler::LoadDataAsync;
    using IPersistDataHandler::LoadEncryptedData;

    static void Describe(TypeBuilder<PreferencePersistStorage>& type);

    /// Without a cryptography handler it uses the default one.
    PreferencePersistStorage(const Abstraction::IStorageSerializationHandler& jsonHandler,
                             const Abstraction::ICryptographyHandler* cryptographyHandler);

    // The hash key is what tells this overload from the one that throws: leaving it out still
    // compiles and fails at run time.
    bool SaveData(Serializable data, Path path, Bytes key) override;
    Loaded LoadData(Path path, Bytes key, const TypeInfo& dataType) override;
    bool SaveEncryptedData(Serializable data, Encoding encoding, Path path, Bytes key, Bytes iv) override;
    Loaded LoadEncryptedData(Encoding encoding, Path path, Bytes key, Bytes iv, const TypeInfo& dataType) override;
    void DeleteData(Path path) override;

    std::optional<std::string> LoadStringData(Path, Bytes) override { throw NotSupportedError(); }
    Task<std::optional<std::string>> LoadStringDataAsync(Path, Bytes) override { throw NotSupportedError(); }
    bool SaveStringData(std::string_view, Path, Bytes) override { throw NotSupportedError(); }
    bool SaveData(Serializable, Path) override { throw NotSupportedError(); }
    // Neither form returns a failed task or runs its callback; the exception leaves on the calling
    // thread.
    Task<bool> SaveDataAsync(Serializable, Path, Action<>) override { throw NotSupportedError(); }
    Task<bool> SaveDataAsync(Serializable, Path, Bytes, Action<>) override { throw NotSupportedError(); }
    Task<Loaded> LoadDataAsync(Path, const TypeInfo&) override { throw NotSupportedError(); }
    Task<Loaded> LoadDataAsync(Path, Bytes, const TypeInfo&) override { throw NotSupportedError(); }
    bool SaveEncryptedStringData(std::string_view, Encoding, Path, Bytes, Bytes) override { throw NotSupportedError(); }
    std::string RecordOf(Serializable, Bytes, const std::optional<std::string>&) const override {
        throw NotSupportedError();
    }
    Loaded FromRecord(Bytes, Bytes, const std::optional<std::string>&, const TypeInfo&) const override {
        throw NotSupportedError();
    }
    // The spelling must match the interface's, or `override` does not compile.
    Task<Loaded> LoadEncrypteDataAsync(Encoding, Path, Bytes, Bytes, const TypeInfo&) override {
        throw NotSupportedError();
    }

private:
    // Neither handler is owned, as bare pointers free nothing, so both must outlive this store.
    const Abstraction::IStorageSerializationHandler* _jsonHandler;
    const Abstraction::ICryptographyHandler* _cryptoHandler;
};

}  // namespace Korvane::StorageDomain::Core
