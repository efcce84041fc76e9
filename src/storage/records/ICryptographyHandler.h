#pragma once

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Prelude.h"

namespace Korvane::StorageDomain::Abstraction {

/// A key or a vector that the cipher does not take, or a ciphertext that is damaged or was made with another key.
struct CryptographicError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A keyed hash and a cipher. Keys, hashes and data are bytes in strings. Any thread may call it.
class ICryptographyHandler {
public:
    virtual ~ICryptographyHandler() = default;

    /// Reads the stream to its end.
    virtual std::string DecryptData(std::istream& stream, std::string_view key, std::string_view iv) const = 0;
    virtual Task<std::string> DecryptDataAsync(std::shared_ptr<std::istream> stream, std::string key,
                                               std::string iv) const = 0;
    virtual void EncryptStream(std::string_view inputData, std::string_view key, std::string_view iv,
                               std::ostream& outputStream) const = 0;

    /// The hash of a UTF-8 text, taken over its UTF-16 little-endian form.
    virtual std::string HashInput(std::string_view input, std::string_view key) const = 0;
    /// The same in Base64.
    virtual std::string HashInputString(std::string_view dataString, std::string_view hashKey) const = 0;
};

}  // namespace Korvane::StorageDomain::Abstraction
