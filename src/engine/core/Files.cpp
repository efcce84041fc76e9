#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Engine::Files {

namespace {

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

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (const ssize_t count = ::read(_descriptor, buffer.data(), buffer.size())) {
            if (count > 0) bytes.append(buffer.data(), count);
            if (count < 0 && errno != EINTR) Fail("read");
        }
        return bytes;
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
    [[noreturn]] void Fail(const char* operation) const {
        const int code = errno;
        throw std::system_error(code, std::generic_category(),
                                std::string("Cannot ") + operation + " " + _path.string());
    }

    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace

std::string Read(const std::filesystem::path& path) { return Descriptor(path, O_RDONLY).ReadAll(); }

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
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

void MoveAside(const std::filesystem::path& path) {
    const std::string rejected = path.string() + ".rejected";
    std::string free = rejected;
    for (int number = 2; std::filesystem::exists(free); ++number) free = rejected + "." + std::to_string(number);
    std::filesystem::rename(path, free);
}

}  // namespace Engine::Files
