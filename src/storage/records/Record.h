#pragma once

#include <string>
#include <string_view>

/// The bytes of a record file. A bare record is a text in UTF-8 after its byte count, which takes seven bits to a byte,
/// lowest first. A hashed record puts three fields before that: the hash's length, the hash, and the text's length in
/// UTF-16 code units; both lengths are 32-bit little-endian. Bytes after the text are not looked at.
namespace Korvane::StorageDomain::Core::Record {

struct Hashed {
    std::string_view hash;
    std::string_view text;
};

std::string WriteBare(std::string_view text);
std::string WriteHashed(const Hashed& record);

/// Both give views into `bytes`, and throw `ContentError` for a length that the record cannot hold.
std::string_view ReadBare(std::string_view bytes);
Hashed ReadHashed(std::string_view bytes);

}  // namespace Korvane::StorageDomain::Core::Record
