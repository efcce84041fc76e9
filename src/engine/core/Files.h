#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole-file reads and writes. A failure throws `std::system_error` naming the file. Any thread may call them.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// What `ReadRegular` found at a path that is not a file it may read: a link, a pipe, a folder, a device, or a file
/// larger than its kind can be.
class NotARegularFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a regular file at `path` itself: never through a link, never waiting on a pipe or a device, and never more
/// than `maxBytes`. Throws `NotARegularFileError` for anything else there, and `std::system_error` if it cannot be read
/// (`std::errc::no_such_file_or_directory` if nothing is there).
std::string ReadRegular(const std::filesystem::path& path, std::size_t maxBytes);

/// The last `maxBytes` of the regular file at `path` itself, or all of it if it is no larger, read as `ReadRegular`
/// reads.
std::string ReadRegularTail(const std::filesystem::path& path, std::size_t maxBytes);

/// Appends `bytes` to the regular file at `path` itself, and makes it if nothing is there: never through a link, never
/// to a file that has another name as well (a hard link to a file elsewhere), and never waiting on a pipe or a device.
/// Writes nothing, and answers false, if the file would then hold more than `maxBytes`. Throws `NotARegularFileError`
/// for anything else at the path, and `std::system_error` if it cannot be written. Appending nothing makes an empty
/// file.
bool AppendRegular(const std::filesystem::path& path, std::string_view bytes, std::uintmax_t maxBytes);

/// Replaces the file so that a crash or a failure at any moment leaves it wholly old or wholly new:
/// writes a new temporary file beside it, syncs it, renames it over `path` and syncs the folder.
/// The temporary file has a name that nothing has, so that no link or file planted there is followed or reused.
/// Given `previous`, the file that is replaced stays there as well, so that at any moment one of the two is whole.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                     const std::filesystem::path& previous = {});

/// Whether the name is one that `WriteAtomically` gives its temporary files.
bool IsTemporary(const std::filesystem::path& path);

/// Throws `std::invalid_argument` unless the folder that `path` would be written in exists, so that a program can
/// refuse an output file before it does the work of filling it.
void RequireFolderOf(const std::filesystem::path& path);

/// Keeps a damaged file out of harm's way as "<path>.rejected", or ".rejected.2" and so on if that is taken. Returns
/// where it is now.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// Keeps a file that cannot be used aside, as `MoveAside` does, and logs the `problem` with where the file is now, or
/// why it could not be moved. Never throws.
void KeepAside(const std::filesystem::path& path, std::string_view problem);

/// Which file or folder a path leads to: another one put in its place has another identity.
struct Identity {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    bool operator==(const Identity&) const = default;
};

/// What the path leads to, through links, as a folder may be reached by one; none if nothing is there or it cannot be
/// examined.
std::optional<Identity> IdentityOf(const std::filesystem::path& path);
/// What an open descriptor leads to; none if it cannot be examined.
std::optional<Identity> IdentityOf(int descriptor);

/// Whether nothing at all is at the path, not even a link that leads nowhere.
bool IsMissing(const std::filesystem::path& path);

}  // namespace Engine::Files
