/*
 * Packs texts into record bytes and unpacks them again. The readers hold a shrinking view: each
 * field taken moves its front forward, so the order of the calls is the layout and must match the
 * order in which the writers append. A hashed record ends in a bare one, so both forms share the
 * code for the text.
 */
#include "storage/records/Record.h"

#include <cstdint>

#include "engine/core/Errors.h"
#include "storage/records/Encoding.h"

namespace Korvane::StorageDomain::Core::Record {

namespace {

constexpr std::size_t LENGTH_SIZE = 4;
constexpr int MAX_COUNT_SIZE = 5;

// Checks the count before cutting, so that a damaged length throws instead of giving a short
// field.
std::string_view Take(std::string_view& bytes, std::uint64_t count) {
    if (count > bytes.size()) throw Engine::ContentError("The record ends inside a field");
    const std::string_view field = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return field;
}

std::uint64_t TakeByte(std::string_view& bytes) { return static_cast<unsigned char>(Take(bytes, 1).front()); }

std::uint64_t TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i) length |= TakeByte(bytes) << 8 * i;
    return length;
}

void AppendLength(std::string& bytes, std::size_t length) {
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i) bytes += static_cast<char>(length >> 8 * i);
}

}  // namespace

std::string WriteBare(std::string_view text) {
    const std::string encoded = Encode(text, Encoding::Utf8);
    std::string bytes;
    std::size_t count = encoded.size();
    // A text of 300 bytes gets the count AC 02: the low seven bits, 2C, with the top bit set for
    // more to come, then 300 >> 7 = 2.
    for (; count >= 0x80; count >>= 7) bytes += static_cast<char>(count | 0x80);
    bytes += static_cast<char>(count);
    return bytes + encoded;
}

std::string WriteHashed(const Hashed& record) {
    std::string bytes;
    AppendLength(bytes, record.hash.size());
    bytes += record.hash;
    AppendLength(bytes, Encode(record.text, Encoding::Utf16).size() / 2);
    return bytes + WriteBare(record.text);
}

std::string_view ReadBare(std::string_view bytes) {
    std::uint64_t count = 0;
    for (int i = 0; i < MAX_COUNT_SIZE; ++i) {
        const std::uint64_t group = TakeByte(bytes);
        count |= (group & 0x7F) << 7 * i;
        if (group < 0x80) return Take(bytes, count);
    }
    throw Engine::ContentError("The record's byte count does not end");
}

Hashed ReadHashed(std::string_view bytes) {
    const std::uint64_t hashLength = TakeLength(bytes);
    const std::string_view hash = Take(bytes, hashLength);
    // The length in UTF-16 units is stepped over unread, but it has to be there.
    Take(bytes, LENGTH_SIZE);
    return {hash, ReadBare(bytes)};
}

}  // namespace Korvane::StorageDomain::Core::Record
