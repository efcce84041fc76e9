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
            // The one byte more is added last: without a limit, it would wrap the room around to none.
            const std::size_t wanted = std::min(buffer.size() - 1, limit - bytes.size()) + 1;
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
        bytes = Descriptor(path, O_RDONLY).ReadAll();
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
            const auto status = std::filesystem::status(path, unknown);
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

}  // namespace

std::string ReadRegular(const std::filesystem::path& path, std::size_t maxBytes) {
    std::optional<Descriptor> file;
    try {
        // Opening a pipe this way returns at once, and a link is not followed.
        file.emplace(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::too_many_symbolic_link_levels) {
            throw NotARegularFileError(path.string() + " is a link");
        }
        if (error.code() == std::errc::no_such_device_or_address) {
            throw NotARegularFileError(path.string() + " is a socket");
        }
        throw;
    }
    const struct stat status = file->Status();
    if (!S_ISREG(status.st_mode)) throw NotARegularFileError(path.string() + " is " + KindOf(status.st_mode));
    const auto tooLarge = [&](std::uintmax_t size) {
        return NotARegularFileError(path.string() + " holds " + std::to_string(size) + " bytes, more than the " +
                                    std::to_string(maxBytes) + " that it may");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge(status.st_size);
    std::string bytes = file->ReadAll(maxBytes);
    if (bytes.size() > maxBytes) throw tooLarge(bytes.size());
    return bytes;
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
    for (int number = 2; std::filesystem::exists(free); ++number) free = rejected + "." + std::to_string(number);
    std::filesystem::rename(path, free);
    return free;
}

}  // namespace Engine::Files
