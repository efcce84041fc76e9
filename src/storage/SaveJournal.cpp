/*
 * Turns the records of one save into a single text and back, with no state kept and no disk
 * touched. `Write` has the size checked before it builds anything, and signs the text last; `Read`
 * splits that last line off first, parses the rest, and hands out entries only once count and
 * digest agree. Both hold names to `IsRecordName`, so that a line always splits at its first tab.
 */
#include "storage/SaveJournal.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "storage/records/Encoding.h"

namespace Korvane::StorageDomain::Core::SaveJournal {

namespace {

// `Read` compares this exactly, so a change here makes it refuse the journals already on disk.
constexpr std::string_view FORMAT = "save journal 1";

std::string Digest(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    // Raw digest bytes could hold a line break, which would upset the search for the last line in
    // `Read`.
    return ToBase64(digest);
}

/// A name that only a record of the folder can have: no path, no line break, and none of the files that are not
/// records.
bool IsRecordName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name != FILE_NAME &&
           name.find_first_of("/\t\n\r") == std::string_view::npos && !Engine::Files::IsTemporary(std::string(name)) &&
           name.find(".rejected") == std::string_view::npos;
}

// Takes the line off the front of `text`, its break too, and returns it without the break. It is a
// view: it lives only as long as the bytes of `text`.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) throw Engine::ContentError("The save journal is cut short");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

/// Base64 spells each 3 bytes, and the rest of them, in 4 letters.
std::size_t Base64SizeOf(std::size_t bytes) { return (bytes + 2) / 3 * 4; }

}  // namespace

// One entry "a" of 4 bytes: 15 for the format line, 1 + 1 + 8 + 1 for the record, 1 + 1 + 44 + 1
// for the last line, 73 in all. It must change with whatever `Write` puts out.
std::size_t SizeOf(const std::vector<Entry>& entries) {
    std::size_t size = FORMAT.size() + 1;
    for (const Entry& entry : entries) size += entry.fileName.size() + 1 + Base64SizeOf(entry.bytes.size()) + 1;
    const std::size_t digest = Base64SizeOf(SHA256_DIGEST_LENGTH);
    return size + std::to_string(entries.size()).size() + 1 + digest + 1;
}

std::string Write(const std::vector<Entry>& entries) {
    if (const std::size_t size = SizeOf(entries); size > MAX_BYTES) {
        throw std::length_error(fmt::format(
            "The save journal would hold {} bytes, more than the {} that the start reads", size, MAX_BYTES));
    }
    std::string journal = fmt::format("{}\n", FORMAT);
    for (const Entry& entry : entries) {
        if (!IsRecordName(entry.fileName)) throw std::invalid_argument(entry.fileName + " is not the name of a record");
        journal += fmt::format("{}\t{}\n", entry.fileName, ToBase64(entry.bytes));
    }
    // The digest is of the text before this line is added to it.
    return journal + fmt::format("{} {}\n", entries.size(), Digest(journal));
}

std::vector<Entry> Read(std::string_view journal) {
    // The search starts before the final break, so it finds the one that ends the body: in
    // "a\nb\n" it starts at 2 and finds 1. Under two bytes, the subtraction would wrap around.
    const std::size_t last = journal.rfind('\n', journal.size() < 2 ? 0 : journal.size() - 2);
    if (journal.empty() || journal.back() != '\n' || last == std::string_view::npos) {
        throw Engine::ContentError("The save journal is cut short");
    }
    const std::string_view body = journal.substr(0, last + 1);
    std::string_view text = body;
    if (TakeLine(text) != FORMAT) throw Engine::ContentError("The save journal is of an unknown format");
    std::vector<Entry> entries;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || !IsRecordName(line.substr(0, tab))) {
            throw Engine::ContentError("The save journal names a file that is not a record");
        }
        // A record without bytes ends at its tab, and reads back as empty.
        entries.push_back({std::string(line.substr(0, tab)), FromBase64(line.substr(tab + 1))});
    }
    // The whole line is spelled anew and compared, so a count written in another way fails too.
    if (journal.substr(last + 1) != fmt::format("{} {}\n", entries.size(), Digest(body))) {
        throw Engine::ContentError("The save journal does not match its digest");
    }
    return entries;
}

}  // namespace Korvane::StorageDomain::Core::SaveJournal
