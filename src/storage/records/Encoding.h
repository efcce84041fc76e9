#pragma once

#include <string>
#include <string_view>

namespace Korvane::StorageDomain {

/// How a text becomes bytes. In memory every text is UTF-8; what is not a character becomes U+FFFD on the way.
enum class Encoding { Utf8, Utf16, Utf16BigEndian, Utf32, Utf32BigEndian };

/// Without a byte-order mark.
std::string Encode(std::string_view text, Encoding encoding);
std::string Decode(std::string_view bytes, Encoding encoding);
/// In the encoding that a byte-order mark selects, or else UTF-8.
std::string DecodeTextFile(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Throws `ContentError` if the text is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace Korvane::StorageDomain
