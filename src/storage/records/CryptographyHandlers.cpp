/*
 * Enciphers, deciphers and hashes byte strings held in memory, with OpenSSL doing the work. Both
 * directions run through RunCipher, which checks the sizes before it calls the library and returns
 * a whole result or throws CryptographicError. Input streams are read to their end first, and
 * ciphertext reaches the output stream after the cipher has finished. OrDefault supplies a shared
 * handler for callers that pass none.
 */
#include "storage/records/CryptographyHandlers.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <istream>
#include <iterator>
#include <ostream>

#include "engine/core/Jobs.h"
#include "storage/records/Encoding.h"

namespace Korvane::StorageDomain::Core {

namespace {

using Abstraction::CryptographicError;

constexpr std::size_t BLOCK_SIZE = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool hasSucceeded, const char* failure) {
    if (hasSucceeded) return;
    ERR_clear_error();  // Or the thread's next user of the library would find it.
    throw CryptographicError(failure);
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CryptographicError("The cipher's key must have 16, 24 or 32 bytes");
    }
}

std::string RunCipher(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    const EVP_CIPHER* cipher = CipherFor(key);
    // The library takes a bare pointer and reads 16 bytes from it, so a shorter vector would be
    // read past its end.
    Require(iv.size() == BLOCK_SIZE, "The cipher's initialisation vector must have 16 bytes");
    // Lengths go to the library as int, and the padded output must fit one as well.
    Require(std::in_range<int>(input.size() + BLOCK_SIZE), "The data is too long for the cipher");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv),
                                         direction == Direction::Encrypt ? 1 : 0) == 1,
            "The cipher is not available");

    // Padding adds 1 to 16 bytes: 20 bytes of text become 32, and 16 become 32 too, so one extra
    // block is room enough.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    // Final writes behind what Update wrote. When deciphering it also checks the padding, and an
    // input that is empty or not a multiple of 16 bytes fails here.
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) == 1 &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
            "The data is damaged, or was enciphered with another key");
    output.resize(body + tail);
    return output;
}

std::string Decrypt(std::istream& stream, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Decrypt, std::string(std::istreambuf_iterator<char>(stream), {}), key, iv);
}

}  // namespace

std::string AesCryptographyHandler::DecryptData(std::istream& stream, std::string_view key, std::string_view iv) const {
    return Decrypt(stream, key, iv);
}

Task<std::string> AesCryptographyHandler::DecryptDataAsync(std::shared_ptr<std::istream> stream, std::string key,
                                                           std::string iv) const {
    // Checked on the calling thread; the worker then holds its own copies of key and iv and a
    // share of the stream.
    if (!stream) throw Engine::NullReferenceError("There is no stream");
    return Engine::Jobs::Run([=] { return Decrypt(*stream, key, iv); });
}

void AesCryptographyHandler::EncryptStream(std::string_view inputData, std::string_view key, std::string_view iv,
                                           std::ostream& outputStream) const {
    if (!(outputStream << RunCipher(Direction::Encrypt, inputData, key, iv))) {
        throw std::ios::failure("Cannot write the ciphertext");
    }
}

std::string AesCryptographyHandler::HashInput(std::string_view input, std::string_view key) const {
    if (key.empty()) throw std::invalid_argument("The hash needs a key");
    // The hash covers the UTF-16 little-endian form: "ab" is hashed as 61 00 62 00. With another
    // encoding, stored hashes would no longer match.
    const std::string message = Encode(input, Encoding::Utf16);
    std::string hash(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(message), message.size(), Out(hash),
                 &size) != nullptr,
            "The hash is not available");
    // The buffer has room for the library's longest digest; SHA-256 fills 32 bytes of it.
    hash.resize(size);
    return hash;
}

std::string AesCryptographyHandler::HashInputString(std::string_view dataString, std::string_view hashKey) const {
    return ToBase64(HashInput(dataString, hashKey));
}

const Abstraction::ICryptographyHandler& OrDefault(const Abstraction::ICryptographyHandler* handler) {
    // Built on the first call and kept until the program ends, so callers may keep a pointer to
    // it.
    static const OldDefaultCryptographyHandler fallback;
    return handler != nullptr ? *handler : fallback;
}

}  // namespace Korvane::StorageDomain::Core
