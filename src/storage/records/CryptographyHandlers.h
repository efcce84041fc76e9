#pragma once

#include "storage/records/ICryptographyHandler.h"

namespace Korvane::StorageDomain::Core {

/// HMAC-SHA256, and AES of the key's size in CBC mode with PKCS#7 padding.
class AesCryptographyHandler : public Object, public Abstraction::ICryptographyHandler {
public:
    std::string DecryptData(std::istream& stream, std::string_view key, std::string_view iv) const override;
    Task<std::string> DecryptDataAsync(std::shared_ptr<std::istream> stream, std::string key,
                                       std::string iv) const override;
    void EncryptStream(std::string_view inputData, std::string_view key, std::string_view iv,
                       std::ostream& outputStream) const override;
    std::string HashInput(std::string_view input, std::string_view key) const override;
    std::string HashInputString(std::string_view dataString, std::string_view hashKey) const override;

protected:
    AesCryptographyHandler() = default;
};

/// Either reads what the other wrote.
class OldDefaultCryptographyHandler final : public AesCryptographyHandler {};
class NewDefaultCryptographyHandler final : public AesCryptographyHandler {};

/// `handler`, or the default one if that is null.
const Abstraction::ICryptographyHandler& OrDefault(const Abstraction::ICryptographyHandler* handler);

}  // namespace Korvane::StorageDomain::Core
