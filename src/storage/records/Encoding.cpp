/*
 * Converts text between the UTF-8 kept in memory and other byte encodings, and bytes to and from
 * Base64. Encode walks code points and Decode walks code units; Units gives both the width and
 * byte order. DecodeTextFile finds the encoding by its mark and leaves the rest to Decode.
 */
#include "storage/records/Encoding.h"

#include <openssl/evp.h>

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Utf8.h"

namespace Korvane::StorageDomain {

namespace {

namespace Utf8 = Engine::Utf8;

constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_BITS = 0x3FF;
constexpr char32_t FIRST_PAIRED = 0x10000;

/// The code units of UTF-16 or UTF-32.
struct Units {
    // Utf8 falls into size 4 here, but Encode and Decode treat it apart and never use its units.
    explicit Units(Encoding encoding)
        : size(encoding == Encoding::Utf16 || encoding == Encoding::Utf16BigEndian ? 2 : 4),
          isBigEndian(encoding == Encoding::Utf16BigEndian || encoding == Encoding::Utf32BigEndian) {}

    void Append(std::string& bytes, char32_t unit) const {
        for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(unit >> Shift(i));
    }

    char32_t First(std::string_view bytes) const {
        if (bytes.size() < size) return Utf8::REPLACEMENT;
        char32_t unit = 0;
        // Without the unsigned cast a byte such as 0xD8 could be sign-extended and set the higher
        // bits.
        for (std::size_t i = 0; i < size; ++i) unit |= char32_t{static_cast<unsigned char>(bytes[i])} << Shift(i);
        return unit;
    }

    char32_t Take(std::string_view& bytes) const {
        const char32_t unit = First(bytes);
        // A cut-off last unit is taken whole, so it yields one U+FFFD and the loop in Decode ends.
        bytes.remove_prefix(std::min(size, bytes.size()));
        return unit;
    }

    std::size_t Shift(std::size_t byte) const { return 8 * (isBigEndian ? size - 1 - byte : byte); }

    std::size_t size;
    bool isBigEndian;
};

bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & ~SURROGATE_BITS) == kind; }

}  // namespace

std::string Encode(std::string_view text, Encoding encoding) {
    const Units units(encoding);
    std::string bytes;
    while (!text.empty()) {
        const char32_t code = Utf8::TakeCodePoint(text);
        if (encoding == Encoding::Utf8) {
            Utf8::Append(bytes, code);
        } else if (units.size == 2 && code >= FIRST_PAIRED) {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD83D and its lower ten
            // 0xDE00.
            units.Append(bytes, HIGH_SURROGATE | (code - FIRST_PAIRED) >> 10);
            units.Append(bytes, LOW_SURROGATE | (code & SURROGATE_BITS));
        } else {
            units.Append(bytes, code);
        }
    }
    return bytes;
}

std::string Decode(std::string_view bytes, Encoding encoding) {
    // Not a plain copy: rewriting the text code point by code point replaces malformed bytes.
    if (encoding == Encoding::Utf8) return Encode(bytes, encoding);
    const Units units(encoding);
    std::string text;
    while (!bytes.empty()) {
        char32_t code = units.Take(bytes);
        // The second unit is just looked at, so a high surrogate without its partner leaves that
        // unit for the next round.
        if (units.size == 2 && IsSurrogate(code, HIGH_SURROGATE) && IsSurrogate(units.First(bytes), LOW_SURROGATE)) {
            code = FIRST_PAIRED + ((code & SURROGATE_BITS) << 10 | (units.Take(bytes) & SURROGATE_BITS));
        }
        Utf8::Append(text, code);
    }
    return text;
}

std::string DecodeTextFile(std::string_view bytes) {
    using enum Encoding;
    // The mark of UTF-32 begins with that of UTF-16.
    for (const Encoding encoding : {Utf8, Utf32, Utf32BigEndian, Utf16, Utf16BigEndian}) {
        const std::string mark = Encode("\uFEFF", encoding);
        if (bytes.starts_with(mark)) return Decode(bytes.substr(mark.size()), encoding);
    }
    return Decode(bytes, Utf8);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the NUL that the library writes: 32
    // bytes need 45, cut back to 44.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The library counts padding as zero bytes: "TQ==" decodes to 3, of which 1 is kept. Failure
    // is -1, which is below any padding.
    if (size < padding) throw Engine::ContentError("The text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace Korvane::StorageDomain
