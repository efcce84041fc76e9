#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine::Files {

namespace {

[[noreturn]] void Fail(const char* operation, const std::filesystem::path& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + operation + " " + path.string());
}

/// An open file whose operations throw.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : _path(path), _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (_descriptor < 0) Fail("open");
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_descriptor); }

    /// Up to `limit` bytes, and one more if there are more.
    std::string ReadAll(std::size_t limit = std::string::npos) const {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (bytes.size() <= limit) {
            // One byte past the limit shows that there are more; no limit must not wrap around to none.
            const std::size_t left = limit - bytes.size();
            const std::size_t wanted = left < buffer.size() ? left + 1 : buffer.size();
            const ssize_t count = ::read(_descriptor, buffer.data(), wanted);
            if (count == 0) break;
            if (count > 0) bytes.append(buffer.data(), count);
            if (count < 0 && errno != EINTR) Fail("read");
        }
        return bytes;
    }

    struct stat Status() const {
        struct stat status {};
        if (::fstat(_descriptor, &status) != 0) Fail("examine");
        return status;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail("write");
        }
    }

    void Sync() const {
        if (::fsync(_descriptor) != 0) Fail("sync");
    }

    void SeekTo(std::uintmax_t offset) const {
        if (::lseek(_descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) Fail("seek in");
    }

private:
    [[noreturn]] void Fail(const char* operation) const { Files::Fail(operation, _path); }

    std::filesystem::path _path;
    int _descriptor;
};

constexpr std::string_view TEMPORARY_MARK = ".tmp.";

/// A name beside `path` that nothing has yet, and a number to try the next one.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    static std::atomic<unsigned> count = 0;
    return path.string() + std::string(TEMPORARY_MARK) + std::to_string(::getpid()) + "." + std::to_string(++count);
}

/// A file that did not exist before, beside `path`.
std::filesystem::path CreateTemporary(const std::filesystem::path& path, std::optional<Descriptor>& file) {
    for (;;) {
        std::filesystem::path temporary = TemporaryName(path);
        try {
            file.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            return temporary;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists) throw;
        }
    }
}

/// Writes a synced copy of the file at `path` under a new temporary name beside `previous`, for a file system that
/// cannot link; false when there is no file at `path`.
bool CopyToTemporary(const std::filesystem::path& path, const std::filesystem::path& previous,
                     std::filesystem::path& copy) {
    std::string bytes;
    try {
        // It has been seen to be a regular file; something else swapped in since is neither followed nor waited on.
        bytes = Descriptor(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK).ReadAll();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return false;
        throw;
    }
    std::optional<Descriptor> file;
    copy = CreateTemporary(previous, file);
    try {
        file->WriteAll(bytes);
        file->Sync();
    } catch (const std::system_error&) {
        ::unlink(copy.c_str());
        throw;
    }
    return true;
}

/// Makes `previous` the file at `path` in one step, unless there is none.
void KeepPrevious(const std::filesystem::path& path, const std::filesystem::path& previous) {
    std::filesystem::path copy = TemporaryName(previous);
    while (::link(path.c_str(), copy.c_str()) != 0) {
        if (errno == ENOENT) return;
        const int code = errno;
        if (code == EPERM || code == EOPNOTSUPP || code == EXDEV || code == ENOSYS) {
            // A file system without hard links keeps a copy instead.
            std::error_code unknown;
            const auto status = std::filesystem::symlink_status(path, unknown);
            if (status.type() == std::filesystem::file_type::not_found) return;
            if (status.type() == std::filesystem::file_type::regular) {
                if (!CopyToTemporary(path, previous, copy)) return;
                break;
            }
        }
        errno = code;
        if (errno != EEXIST) Fail("keep", path);
        copy = TemporaryName(previous);
    }
    try {
        std::filesystem::rename(copy, previous);
    } catch (const std::system_error&) {
        ::unlink(copy.c_str());
        throw;
    }
    // Where the copy is already another name of the file, as a write cut short between its two renames leaves it, a
    // rename does nothing and leaves both names. The next start clears away one that cannot be removed now.
    std::error_code unknown;
    if (std::filesystem::exists(std::filesystem::symlink_status(copy, unknown))) ::unlink(copy.c_str());
}

}  // namespace

std::string Read(const std::filesystem::path& path) { return Descriptor(path, O_RDONLY).ReadAll(); }

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

/// Opens the regular file at `path` itself into `file`, with `flags`. Opening a pipe this way returns at once, and a
/// link is not followed.
void OpenRegular(const std::filesystem::path& path, int flags, std::optional<Descriptor>& file) {
    try {
        file.emplace(path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::too_many_symbolic_link_levels) {
            throw NotARegularFileError(path.string() + " is a link");
        }
        // A socket, or a pipe that nobody reads when it is opened for writing.
        if (error.code() == std::errc::no_such_device_or_address) {
            struct stat status {};
            const mode_t mode = ::lstat(path.c_str(), &status) == 0 ? status.st_mode : S_IFSOCK;
            throw NotARegularFileError(path.string() + " is " + KindOf(mode));
        }
        if (error.code() == std::errc::is_a_directory) throw NotARegularFileError(path.string() + " is a folder");
        throw;
    }
    const struct stat status = file->Status();
    if (!S_ISREG(status.st_mode)) throw NotARegularFileError(path.string() + " is " + KindOf(status.st_mode));
}

}  // namespace

std::string ReadRegular(const std::filesystem::path& path, std::size_t maxBytes) {
    std::optional<Descriptor> file;
    OpenRegular(path, O_RDONLY, file);
    const struct stat status = file->Status();
    const auto tooLarge = [&](std::uintmax_t size) {
        return NotARegularFileError(path.string() + " holds " + std::to_string(size) + " bytes, more than the " +
                                    std::to_string(maxBytes) + " that it may");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge(status.st_size);
    std::string bytes = file->ReadAll(maxBytes);
    if (bytes.size() > maxBytes) throw tooLarge(bytes.size());
    return bytes;
}

std::string ReadRegularTail(const std::filesystem::path& path, std::size_t maxBytes) {
    std::optional<Descriptor> file;
    OpenRegular(path, O_RDONLY, file);
    const auto size = static_cast<std::uintmax_t>(file->Status().st_size);
    if (size > maxBytes) file->SeekTo(size - maxBytes);
    std::string bytes = file->ReadAll(maxBytes);
    // It may have grown since: the newest bytes are the ones wanted.
    if (bytes.size() > maxBytes) bytes.erase(0, bytes.size() - maxBytes);
    return bytes;
}

bool AppendRegular(const std::filesystem::path& path, std::string_view bytes, std::uintmax_t maxBytes) {
    std::optional<Descriptor> file;
    OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, file);
    const struct stat status = file->Status();
    // Another name of the same file may be anywhere on the disk, and what is appended here would be written there too.
    if (status.st_nlink > 1) {
        throw NotARegularFileError(path.string() + " has " + std::to_string(status.st_nlink) +
                                   " links: it is a file of another folder as well");
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes || bytes.size() > maxBytes - size) return false;
    file->WriteAll(bytes);
    return true;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& previous) {
    std::optional<Descriptor> file;
    const std::filesystem::path temporary = CreateTemporary(path, file);
    try {
        file->WriteAll(bytes);
        file->Sync();
        file.reset();
        if (!previous.empty()) KeepPrevious(path, previous);
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    Descriptor(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync();
}

void RequireFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!std::filesystem::is_directory(folder)) {
        throw std::invalid_argument("There is no folder " + folder.string() + " to write " + path.filename().string() +
                                    " in");
    }
}

bool IsTemporary(const std::filesystem::path& path) {
    return path.filename().string().find(TEMPORARY_MARK) != std::string::npos;
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    const std::string rejected = path.string() + ".rejected";
    std::string free = rejected;
    // A link that leads nowhere is there as well, and is not replaced.
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(free)); ++number)
        free = rejected + "." + std::to_string(number);
    std::filesystem::rename(path, free);
    return free;
}

void KeepAside(const std::filesystem::path& path, std::string_view problem) {
    try {
        const std::filesystem::path moved = MoveAside(path);
        Log::Error("{} cannot be used, and is kept aside as {}: {}", path.string(), moved.string(), problem);
    } catch (const std::exception& error) {
        Log::Error("{} cannot be used, and cannot be moved aside ({}): {}", path.string(), error.what(), problem);
    }
}

std::optional<Identity> IdentityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

std::optional<Identity> IdentityOf(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

bool IsMissing(const std::filesystem::path& path) {
    std::error_code unknown;
    return !std::filesystem::exists(std::filesystem::symlink_status(path, unknown));
}

}  // namespace Engine::Files
