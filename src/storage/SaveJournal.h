#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The records of one save, in one file that is written whole before any of them is put in place, so that a save cut
/// short can be finished at the next start. A line names the format; then each record takes a line, its file name and a
/// tab before its bytes in Base64; the last line holds the count of records and the SHA-256 of all before it, in
/// Base64.
namespace Korvane::StorageDomain::Core::SaveJournal {

/// It is not a record, and no record can have this name.
inline constexpr std::string_view FILE_NAME = "save.journal";
/// The most that the start reads: far more than the records of a game can come to. None larger is written.
inline constexpr std::size_t MAX_BYTES = 16 << 20;

struct Entry {
    std::string fileName;
    std::string bytes;
};

/// The bytes of the journal that `Write` makes of the entries, without making it.
std::size_t SizeOf(const std::vector<Entry>& entries);
/// Throws `std::length_error` for entries that come to more than `MAX_BYTES`.
std::string Write(const std::vector<Entry>& entries);
/// Throws `ContentError` for a journal that is cut, changed, or names a file that is not a plain one of the folder.
std::vector<Entry> Read(std::string_view journal);

}  // namespace Korvane::StorageDomain::Core::SaveJournal
