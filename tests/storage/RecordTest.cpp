/*
 * Pins down the bytes of saved records: the cipher, the keyed hash, the length prefixes and the
 * text encodings. The older handler encrypts and the newer one decrypts, so a round trip also
 * checks that the two agree. The file tests share one path, whose raw bytes they compare with
 * fixed values or damage before reading them back.
 */
#include <sstream>

#include "storage/StorageFixture.h"
#include "storage/records/CryptographyHandlers.h"

namespace {

using namespace std::string_literals;
using Korvane::StorageDomain::Abstraction::CryptographicError;
using Korvane::StorageDomain::Core::NewDefaultCryptographyHandler;
using Korvane::StorageDomain::Core::OldDefaultCryptographyHandler;

// Takes two digits at a time, so "4f0a" becomes the bytes 79 and 10.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

class StorageRecordTest : public StorageFixture {
protected:
    StorageRecordTest() { std::filesystem::create_directories(DataFolder()); }

    std::string Encrypt(std::string_view bytes, std::string_view key = KEY, std::string_view iv = IV) const {
        std::ostringstream out;
        _old.EncryptStream(bytes, key, iv, out);
        return out.str();
    }

    std::string Decrypt(const std::string& bytes) {
        return Await(_new.DecryptDataAsync(std::make_shared<std::istringstream>(bytes), KEY, IV));
    }

    const std::string _path = DataFolder() / "record";
    OldDefaultCryptographyHandler _old;
    NewDefaultCryptographyHandler _new;
};

TEST_F(StorageRecordTest, TheCipherGivesThePublishedBlocksOfAes192InCbcMode) {
    // NIST SP 800-38A, F.2.3.
    const std::string ciphertext = Encrypt(FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"),
                                           FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"),
                                           FromHex("000102030405060708090a0b0c0d0e0f"));
    // The 32 bytes of input fill two blocks exactly and padding adds a third, so only the first
    // two are compared.
    EXPECT_EQ(ciphertext.substr(0, 32), FromHex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"));
}

TEST_F(StorageRecordTest, TheCipherPadsToWholeBlocksAndRefusesWhatItCannotUse) {
    for (const std::size_t size : {0, 1, 16, 17, 255, 256, 100000}) {
        const std::string bytes(size, '\0');
        // A full last block still gets a block of padding: 0 gives 16, 16 gives 32, and 17 gives
        // 32 too.
        EXPECT_EQ(Encrypt(bytes).size(), size / 16 * 16 + 16);
        EXPECT_EQ(Decrypt(Encrypt(bytes)), bytes);
    }
    EXPECT_THROW(Encrypt("a", "short", IV), CryptographicError);
    EXPECT_THROW(Encrypt("a", KEY, "short"), CryptographicError);
    EXPECT_THROW(Decrypt(Encrypt("a").substr(1)), CryptographicError);
    // This key has a valid length, so the failure shows only in the padding after decrypting. That
    // would not expose every wrong key, but these inputs are fixed and give the same result in
    // each run.
    EXPECT_THROW(Decrypt(Encrypt("a", std::string(24, 'k'))), CryptographicError);
    EXPECT_THROW(_old.HashInput("a", ""), std::invalid_argument);
}

TEST_F(StorageRecordTest, RecordsHoldTheBytesThatTheOpensslCommandGives) {
    const std::string text = "aé\U0001F41C";  // 4 code units of UTF-16, and 7 bytes of UTF-8.

    // printf "$text" | iconv -f UTF-8 -t UTF-16LE | openssl dgst -sha256 -hmac "$KEY"
    const std::string hash = FromHex("595c5c76a7d8419092940ee9236dd0569d0ac85365f35804c19f1afb62befc0b");
    _files.SaveStringData(text, _path, KEY);
    // The hash length comes first in four bytes, low byte first (0x20 is 32), then the hash, the
    // UTF-16 unit count 4 in the same form, the UTF-8 length 7 and the text. The s suffix keeps
    // the zero bytes, at which a plain literal would end.
    EXPECT_EQ(Files::Read(_path), "\x20\0\0\0"s + hash + "\4\0\0\0\7"s + text);
    EXPECT_EQ(_new.HashInputString(text, KEY), "WVxcdqfYQZCSlA7pI23QVp0KyFNl81gEwZ8a+2K+/As=");

    // printf "$text" | openssl enc -aes-192-cbc -K "$KEY_IN_HEX" -iv "$IV_IN_HEX"
    _files.SaveEncryptedStringData(text, Encoding::Utf8, _path, KEY, IV);
    EXPECT_EQ(Files::Read(_path), FromHex("85c147ea829df9cc59a3a6beff9dd9db"));

    _files.SaveStringData(std::string(300, 'x'), _path, "");
    // An empty key leaves out the hash and the unit count. The length holds 7 bits a byte, lowest
    // first, with the high bit set while more follow: 0xAC gives 44 and 0x02 gives 2 * 128,
    // together 300.
    EXPECT_EQ(Files::Read(_path), "\xAC\x02" + std::string(300, 'x'));
    EXPECT_EQ(Await(_files.LoadStringDataAsync(_path, "")), std::string(300, 'x'));
}

TEST_F(StorageRecordTest, AReaderAcceptsStaleBytesButNoOtherKeyAndNoImpossibleLength) {
    EXPECT_EQ(_files.LoadStringData(_path, KEY), std::nullopt);
    _files.SaveStringData("text", _path, KEY);
    const std::string record = Files::Read(_path);

    Files::WriteAtomically(_path, record + "stale");
    EXPECT_EQ(_files.LoadStringData(_path, KEY), "text");
    // A wrong key reads as no record, as a missing file does; an impossible length throws instead.
    EXPECT_EQ(_files.LoadStringData(_path, "another key"), std::nullopt);

    // 4 bytes of hash length, 32 of hash and 4 of unit count, so what is appended stands where the
    // text length is read.
    const std::string head = record.substr(0, 40);
    // In turn: a hash length of 2147483647, one with all bits set, a text length of 2147483647,
    // and a text length that no byte ends.
    for (const std::string& bytes : {"\xFF\xFF\xFF\x7F" + record, "\xFF\xFF\xFF\xFF" + record,
                                     head + "\xFF\xFF\xFF\xFF\x07text", head + std::string(20, '\x80')}) {
        Files::WriteAtomically(_path, bytes);
        EXPECT_THROW(_files.LoadStringData(_path, KEY), Engine::ContentError);
    }
}

TEST_F(StorageRecordTest, ObjectsComeBackFromEveryLayoutAndEncoding) {
    Note note;
    note.text = "é\U0001F41C";
    const std::string json = R"({"text":")" + note.text + R"("})";

    // Longer than the JSON saved next, so leftover bytes would show if the file kept its old
    // length.
    _files.SaveDataStringFile(std::string(100, ' '), _path);
    _files.SaveData(note, _path);
    EXPECT_EQ(Files::Read(_path), json + "\n");

    using enum Encoding;
    for (const Encoding encoding : {Utf8, Utf16, Utf16BigEndian, Utf32, Utf32BigEndian}) {
        // The plain load is given no encoding and must find it from these bytes, while the
        // encrypted one is told.
        Files::WriteAtomically(_path, Encode("\uFEFF" + json + "\n", encoding));
        EXPECT_EQ(Await(_files.LoadDataAsync<Note>(_path))->text, note.text);
        _files.SaveEncryptedData(note, encoding, _path, KEY, IV);
        EXPECT_EQ(Await(_files.LoadEncryptedDataAsync<Note>(encoding, _path, KEY, IV))->text, note.text);
    }

    _files.DeleteData(_path);
    EXPECT_EQ(Await(_files.LoadDataAsync<Note>(_path)), nullptr);
    EXPECT_THROW(Await(FileHandler::LoadFileAsync(_path)), std::system_error);
}

TEST_F(StorageRecordTest, AWriteOnAWorkerSavesTheObjectAsItWasAndCallsBackUnlessItFails) {
    int calls = 0;
    const Action<> onDone(this, [&] { ++calls; });
    Note note;
    note.text = "before";
    const Task<bool> save = _files.SaveDataAsync(note, _path, KEY, onDone);
    note.text = "after";

    EXPECT_TRUE(Await(save));
    EXPECT_EQ(Await(_files.LoadDataAsync<Note>(_path, KEY))->text, "before");
    // An empty path returns false but still calls back. The next path runs through a regular file,
    // so that write throws and does not: two calls in all.
    EXPECT_FALSE(Await(_files.SaveDataAsync(note, "", onDone)));
    EXPECT_THROW(Await(_files.SaveDataAsync(note, _path + "/no/folder", onDone)), std::system_error);
    EXPECT_EQ(calls, 2);
}

}  // namespace
