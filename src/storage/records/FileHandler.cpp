/*
 * Keeps texts and objects as record files in three forms: bare, with a keyed hash, or encrypted.
 * Saving an object serialises it, builds the record and ends in PutRecord; loading one reads the
 * whole file, checks the hash or deciphers where the form asks for it, and passes the text through
 * Deserialize, which refuses a record of another kind. RecordOf and FromRecord do the same for
 * hashed and encrypted records without touching a file. The task forms do their file work on a
 * Jobs worker.
 */
#include "storage/records/FileHandler.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/JsonReader.h"
#include "storage/records/CryptographyHandlers.h"
#include "storage/records/Record.h"

namespace Korvane::StorageDomain::Core {

namespace {

using Abstraction::ICryptographyHandler;
using Abstraction::IStorageSerializationHandler;
using Engine::Jobs;
using Loaded = FileHandler::Loaded;
using Text = std::optional<std::string>;

/// Whatever is at the path counts, a link that leads nowhere as well: it is not a record, and is refused as one.
bool IsThere(const std::string& path) {
    std::error_code unknown;
    return !path.empty() && std::filesystem::exists(std::filesystem::symlink_status(path, unknown));
}

/// Empty for a missing file too. Throws for anything at the path that cannot be a record.
std::string ReadRecord(const std::string& path) {
    // An empty result stands for no record, so to the record loaders a file of zero bytes is the
    // same as a missing one.
    return IsThere(path) ? Engine::Files::ReadRegular(path, FileHandler::MAX_RECORD_BYTES) : std::string();
}

// False means an empty path; PutRecord returns nothing, so a failed write can show itself only as
// an exception.
bool WriteRecord(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    FileHandler::PutRecord(path, bytes);
    return true;
}

/// The hash does not bind a record to its file, so a copy of another model's record passes it. A record that names none
/// of the model's fields is of another kind; one that names only some of them may be older than a field, and is read.
void RequireKind(std::string_view text, const TypeInfo& dataType) {
    if (dataType.Fields.empty()) return;
    const Engine::Json document = Engine::ParseJson(text, dataType.Name);
    if (!document.is_object()) return;  // the mapper says what is wrong with it
    // One known name is enough: for fields level and coins, {"level":3} passes and {"name":"x"}
    // throws.
    for (const auto& field : dataType.Fields) {
        if (document.contains(field->Name)) return;
    }
    throw Engine::ContentError(
        fmt::format("it names none of the fields of a {}: it is a record of another kind", dataType.Name));
}

}  // namespace

void FileHandler::Describe(TypeBuilder<FileHandler>& type) {
    type.Constructor<IStorageSerializationHandler&, ICryptographyHandler*>();
}

// Keeps bare pointers, so both handlers must outlive this object.
FileHandler::FileHandler(const IStorageSerializationHandler& jsonHandler,
                         const ICryptographyHandler* cryptographyHandler)
    : _jsonHandler(&jsonHandler), _cryptoHandler(&OrDefault(cryptographyHandler)) {}

Text FileHandler::LoadStringData(Path path, Bytes key) { return TextOfHashed(ReadRecord(path), key); }

Text FileHandler::TextOfHashed(std::string_view bytes, Bytes key) const {
    if (bytes.empty()) return std::nullopt;
    const Record::Hashed record = Record::ReadHashed(bytes);
    // A wrong key or altered text is answered like a missing record, with nullopt and no
    // exception. The hash is taken over the stored text, before Decode can replace anything in it.
    if (_cryptoHandler->HashInput(record.text, key) != record.hash) return std::nullopt;
    return Decode(record.text, Encoding::Utf8);
}

Text FileHandler::LoadDataStringFile(Path path) {
    const std::string bytes = ReadRecord(path);
    if (bytes.empty()) return std::nullopt;
    return Decode(Record::ReadBare(bytes), Encoding::Utf8);
}

Task<Text> FileHandler::LoadStringDataAsync(Path path, Bytes key) {
    // An empty key selects the bare form, as in SaveStringData; LoadStringData by itself always
    // checks a hash.
    return Jobs::Run([this, path, key] { return key.empty() ? LoadDataStringFile(path) : LoadStringData(path, key); });
}

bool FileHandler::SaveStringData(std::string_view data, Path path, Bytes key) {
    return key.empty() ? WriteRecord(path, Record::WriteBare(data)) : SaveHashedRecord(data, path, key);
}

bool FileHandler::SaveDataStringFile(std::string_view data, Path path) {
    // The added line feed stays in what LoadFile returns, which JSON allows after its value.
    return WriteRecord(path, Encode(data, Encoding::Utf8) + '\n');
}

bool FileHandler::SaveData(Serializable data, Path path) {
    return SaveDataStringFile(_jsonHandler->Serialize(data), path);
}

Task<bool> FileHandler::SaveDataAsync(Serializable data, Path path, Action<> onDone) {
    const auto save = [path](std::string_view text) { return SaveDataStringFile(text, path); };
    return SaveOnWorker(data, save, std::move(onDone));
}

Text FileHandler::LoadFile(Path path) {
    // A missing file gives nullopt, whereas one of zero bytes gives an empty text.
    if (!IsThere(path)) return std::nullopt;
    return DecodeTextFile(ReadRecord(path));
}

Task<Text> FileHandler::LoadFileAsync(Path path) {
    // Unlike LoadFile, this does not look for the file first: nullopt is for an empty path, and a
    // missing file is left to ReadRegular.
    return Jobs::Run(
        [path] { return path.empty() ? Text() : DecodeTextFile(Engine::Files::ReadRegular(path, MAX_RECORD_BYTES)); });
}

Task<Loaded> FileHandler::LoadDataAsync(Path path, const TypeInfo& dataType) {
    // The worker uses this handler and dataType without copying them, so both must live until the
    // task is done. The keyed LoadDataAsync and LoadEncrypteDataAsync need the same.
    return Jobs::Run([this, path, &dataType] { return Deserialize(LoadFile(path), dataType); });
}

bool FileHandler::SaveData(Serializable data, Path path, Bytes key) {
    return SaveHashedRecord(_jsonHandler->Serialize(data), path, key);
}

Task<bool> FileHandler::SaveDataAsync(Serializable data, Path path, Bytes key, Action<> onDone) {
    const auto save = [this, path, key](std::string_view text) { return SaveHashedRecord(text, path, key); };
    return SaveOnWorker(data, save, std::move(onDone));
}

Loaded FileHandler::LoadFile(Path path, Bytes key, const TypeInfo& dataType) {
    return Deserialize(LoadStringData(path, key), dataType);
}

Loaded FileHandler::LoadData(Path path, Bytes key, const TypeInfo& dataType) { return LoadFile(path, key, dataType); }

Task<Loaded> FileHandler::LoadDataAsync(Path path, Bytes key, const TypeInfo& dataType) {
    return Jobs::Run([this, path, key, &dataType] { return LoadFile(path, key, dataType); });
}

bool FileHandler::SaveEncryptedData(Serializable data, Encoding encoding, Path path, Bytes key, Bytes iv) {
    return SaveEncryptedStringData(_jsonHandler->Serialize(data), encoding, path, key, iv);
}

bool FileHandler::SaveEncryptedStringData(std::string_view data, Encoding encoding, Path path, Bytes key, Bytes iv) {
    // Throws where the hashed and bare saves return false.
    if (path.empty()) throw std::invalid_argument("An encrypted record needs a path");
    return WriteRecord(path, EncryptedRecordOf(data, encoding, key, iv));
}

std::string FileHandler::EncryptedRecordOf(std::string_view text, Encoding encoding, Bytes key, Bytes iv) const {
    std::ostringstream ciphertext;
    // Encoding comes before enciphering, and the record does not name it, so a load must pass the
    // same encoding, key and iv.
    _cryptoHandler->EncryptStream(Encode(text, encoding), key, iv, ciphertext);
    return std::move(ciphertext).str();
}

std::string FileHandler::RecordOf(Serializable data, Bytes key, const std::optional<std::string>& iv) const {
    const std::string text = _jsonHandler->Serialize(data);
    // The presence of iv, not its content, picks the encrypted form, always in UTF-8; FromRecord
    // must be called with the same choice.
    return iv ? EncryptedRecordOf(text, Encoding::Utf8, key, *iv) : HashedRecordOf(text, key);
}

Loaded FileHandler::FromRecord(Bytes record, Bytes key, const std::optional<std::string>& iv,
                               const TypeInfo& dataType) const {
    if (iv) return FromEncrypted(record, Encoding::Utf8, key, *iv, dataType);
    return Deserialize(TextOfHashed(record, key), dataType);
}

void FileHandler::PutRecord(Path path, std::string_view bytes) {
    Engine::Files::WriteAtomically(path, bytes, PreviousOf(path));
}

Loaded FileHandler::LoadEncryptedFile(Encoding encoding, Path path, Bytes key, Bytes iv,
                                      const TypeInfo& dataType) const {
    return FromEncrypted(ReadRecord(path), encoding, key, iv, dataType);
}

Loaded FileHandler::FromEncrypted(std::string_view record, Encoding encoding, Bytes key, Bytes iv,
                                  const TypeInfo& dataType) const {
    if (record.empty()) return nullptr;
    std::istringstream ciphertext{std::string(record)};
    // With AesCryptographyHandler a damaged record or wrong key can make this throw, where a
    // hashed record would give null.
    const std::string bytes = _cryptoHandler->DecryptData(ciphertext, key, iv);
    return bytes.empty() ? nullptr : Deserialize(Decode(bytes, encoding), dataType);
}

Loaded FileHandler::LoadEncryptedData(Encoding encoding, Path path, Bytes key, Bytes iv, const TypeInfo& dataType) {
    return LoadEncryptedFile(encoding, path, key, iv, dataType);
}

Task<Loaded> FileHandler::LoadEncrypteDataAsync(Encoding encoding, Path path, Bytes key, Bytes iv,
                                                const TypeInfo& dataType) {
    return Jobs::Run([=, this, &dataType] { return LoadEncryptedFile(encoding, path, key, iv, dataType); });
}

void FileHandler::DeleteData(Path path) {
    // A file that is not there makes remove return false, so deleting an absent record is no
    // error; other failures throw.
    std::filesystem::remove(path);
    std::filesystem::remove(PreviousOf(path));
}

bool FileHandler::SaveHashedRecord(std::string_view text, Path path, Bytes key) const {
    return !path.empty() && WriteRecord(path, HashedRecordOf(text, key));
}

std::string FileHandler::HashedRecordOf(std::string_view text, Bytes key) const {
    // TextOfHashed computes the hash again from the stored text, so the text hashed and the text
    // written must be the same bytes, or the record could not be read back.
    return Record::WriteHashed({_cryptoHandler->HashInput(text, key), text});
}

Loaded FileHandler::Deserialize(const Text& text, const TypeInfo& dataType) const {
    if (!text) return nullptr;
    // Comes before the mapping, so that no object is built from a record it refuses.
    RequireKind(*text, dataType);
    return _jsonHandler->Deserialize(*text, dataType);
}

Task<bool> FileHandler::SaveOnWorker(Serializable data, std::function<bool(std::string_view)> save,
                                     Action<> onDone) const {
    // The text is made here, so that the caller is free to change or drop the object while the worker writes.
    const Engine::TaskSource<std::string> text;
    try {
        text.SetResult(_jsonHandler->Serialize(data));
    } catch (const std::exception&) {
        // A failure to serialise travels inside the task instead of being thrown at the caller of
        // SaveDataAsync.
        text.SetException(std::current_exception());
    }
    return Jobs::Run([text = text.GetTask(), save = std::move(save), onDone = std::move(onDone)] {
        const bool isSaved = save(text.Result());
        // Runs on the worker, also when save returned false, but not when it threw.
        onDone();
        return isSaved;
    });
}

}  // namespace Korvane::StorageDomain::Core
