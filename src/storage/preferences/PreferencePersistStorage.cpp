/*
 * Keeps objects as text in the preferences, under their path. Plain saving stores a hash beside
 * the text, and plain loading returns null unless both are present and the hash matches. Encrypted
 * saving serializes, encodes, encrypts and converts to Base64, storing no hash, and its loading
 * undoes those steps in reverse.
 */
#include "storage/preferences/PreferencePersistStorage.h"

#include <sstream>

#include "engine/platform/Preferences.h"
#include "storage/records/CryptographyHandlers.h"

namespace Korvane::StorageDomain::Core {

namespace {

using Abstraction::ICryptographyHandler;
using Abstraction::IStorageSerializationHandler;
using Engine::Preferences;
using Loaded = PreferencePersistStorage::Loaded;

std::string HashKeyOf(const std::string& path) { return path + "hashData"; }

}  // namespace

void PreferencePersistStorage::Describe(TypeBuilder<PreferencePersistStorage>& type) {
    type.Constructor<IStorageSerializationHandler&, ICryptographyHandler*>();
}

// Only the handlers' addresses are kept, so both must outlive this object.
PreferencePersistStorage::PreferencePersistStorage(const IStorageSerializationHandler& jsonHandler,
                                                   const ICryptographyHandler* cryptographyHandler)
    : _jsonHandler(&jsonHandler), _cryptoHandler(&OrDefault(cryptographyHandler)) {}

bool PreferencePersistStorage::SaveData(Serializable data, Path path, Bytes key) {
    // Refuses a path that is empty or all white space, before anything is written.
    if (path.find_first_not_of(" \t\n\v\f\r") == std::string::npos) return false;
    const std::string text = _jsonHandler->Serialize(data);
    // Taken over the very text that is stored, so `LoadData` can check what it reads without
    // rebuilding the object.
    const std::string hash = _cryptoHandler->HashInputString(text, key);
    Preferences::Get().SetString(path, text);
    Preferences::Get().SetString(HashKeyOf(path), hash);
    Preferences::Get().Save();
    return true;
}

Loaded PreferencePersistStorage::LoadData(Path path, Bytes key, const TypeInfo& dataType) {
    const std::string text = Preferences::Get().GetString(path);
    const std::string hash = Preferences::Get().GetString(HashKeyOf(path));
    // Checked before `Deserialize`, so text that does not match its hash is never parsed.
    if (text.empty() || hash.empty() || _cryptoHandler->HashInputString(text, key) != hash) return nullptr;
    return _jsonHandler->Deserialize(text, dataType);
}

bool PreferencePersistStorage::SaveEncryptedData(Serializable data, Encoding encoding, Path path, Bytes key, Bytes iv) {
    std::ostringstream ciphertext;
    _cryptoHandler->EncryptStream(Encode(_jsonHandler->Serialize(data), encoding), key, iv, ciphertext);
    // Returns before the preferences are touched, so an earlier entry under this path stays as it
    // was.
    if (ciphertext.view().empty()) return false;
    // Ciphertext can hold any byte, whereas Base64 keeps the entry plain text.
    Preferences::Get().SetString(path, ToBase64(ciphertext.view()));
    Preferences::Get().Save();
    return true;
}

Loaded PreferencePersistStorage::LoadEncryptedData(Encoding encoding, Path path, Bytes key, Bytes iv,
                                                   const TypeInfo& dataType) {
    const std::string text = Preferences::Get().GetString(path);
    if (text.empty()) return nullptr;
    std::istringstream ciphertext(FromBase64(text));
    // The encoding, key and iv must be those used in saving, as none of them is stored with the
    // entry.
    return _jsonHandler->Deserialize(Decode(_cryptoHandler->DecryptData(ciphertext, key, iv), encoding), dataType);
}

void PreferencePersistStorage::DeleteData(Path path) { Preferences::Get().DeleteKey(path); }

}  // namespace Korvane::StorageDomain::Core
