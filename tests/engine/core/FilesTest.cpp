/*
 * Checks the file functions on real entries in the test's own data folder: reading and appending
 * with a size limit, and replacing a file while the old content is kept under a second name. The
 * fixture makes one folder, and each test writes its starting files there with WriteAtomically, so
 * that function is a precondition of the others. A refusal shows in two ways: an append past the
 * limit returns false, while the wrong kind of file throws NotARegularFileError with a text that
 * names the kind.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::Files::AppendRegular;
using Engine::Files::NotARegularFileError;
using Engine::Files::ReadRegular;

class FilesTest : public EngineTest {
protected:
    // The base class is constructed first, so DataFolder() can be used here. The folder has to
    // exist before the first Write.
    FilesTest() { fs::create_directories(Folder()); }

    fs::path Folder() const { return DataFolder() / "files"; }
    fs::path PathOf(std::string_view name) const { return Folder() / name; }

    void Write(std::string_view name, std::string_view bytes) const {
        Engine::Files::WriteAtomically(PathOf(name), bytes);
    }
};

TEST_F(FilesTest, AFileIsReadWholeOrInPlaceUpToItsLimit) {
    Write("empty", "");
    Write("full", "0123456789");
    const std::string large(200'000, 'x');  // More than one read's buffer.
    Write("large", large);
    EXPECT_EQ(Engine::Files::Read(PathOf("large")), large);
    EXPECT_EQ(ReadRegular(PathOf("large"), large.size()), large);
    // The limit is inclusive: an empty file passes with 0 and ten bytes pass with 10, while a
    // limit of 9 throws instead of returning the first nine bytes.
    EXPECT_EQ(ReadRegular(PathOf("empty"), 0), "");
    EXPECT_EQ(ReadRegular(PathOf("full"), 10), "0123456789");
    EXPECT_THAT([&] { ReadRegular(PathOf("full"), 9); },
                testing::ThrowsMessage<NotARegularFileError>(testing::HasSubstr("10 bytes, more than the 9")));
    try {
        ReadRegular(PathOf("missing"), 10);
        FAIL() << "nothing was there to read";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
}

TEST_F(FilesTest, AWriteThatKeepsWhatItReplacesLeavesNoTemporaryFile) {
    // The file and its copy as two names of one, as a write cut short between its two renames leaves them.
    Write("record", "old");
    // Both names now lead to one file, so writing through either would change both. The write must
    // still end with "new" under one name and "old" under the other.
    fs::create_hard_link(PathOf("record"), PathOf("record.previous"));
    Engine::Files::WriteAtomically(PathOf("record"), "new", PathOf("record.previous"));
    EXPECT_EQ(ReadRegular(PathOf("record"), 3), "new");
    EXPECT_EQ(Engine::Files::Read(PathOf("record.previous")), "old");
    // Lists the whole folder, so any leftover is an extra element. The order of a directory
    // listing is unspecified, hence the unordered match.
    const std::vector<fs::path> files(fs::directory_iterator(Folder()), {});
    EXPECT_THAT(files, testing::UnorderedElementsAre(PathOf("record"), PathOf("record.previous")));
}

TEST_F(FilesTest, AnAppendMakesTheFileAndNeverTakesItPastItsLimit) {
    EXPECT_TRUE(AppendRegular(PathOf("made"), "", 0));
    EXPECT_EQ(ReadRegular(PathOf("made"), 0), "");
    EXPECT_TRUE(AppendRegular(PathOf("made"), "0123", 6));
    // 4 + 3 = 7 bytes would pass the limit of 6, so nothing is written, not even the part that
    // fits. The next append reaches exactly 4 + 2 = 6.
    EXPECT_FALSE(AppendRegular(PathOf("made"), "456", 6));
    EXPECT_TRUE(AppendRegular(PathOf("made"), "45", 6));
    EXPECT_EQ(ReadRegular(PathOf("made"), 6), "012345");
}

// Each of these must be refused at once: a read that waits on a pipe never returns.
TEST_F(FilesTest, WhatIsNotARegularFileInPlaceIsRefusedWithoutWaitingOrFollowingIt) {
    Write("target", "elsewhere");
    fs::create_symlink(PathOf("target"), PathOf("link"));
    fs::create_symlink(PathOf("nowhere"), PathOf("dangling"));
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_directory(PathOf("folder"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string socketPath = PathOf("socket").string();
    // sun_path is a fixed array and strcpy also writes a terminating zero, so the path must be
    // strictly shorter than the array.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    // Binding is what creates the socket's entry in the folder; no connection is needed.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const std::pair<const char*, const char*> cases[] = {
        {"link", "is a link"},     {"dangling", "is a link"}, {"pipe", "is a named pipe"},
        {"folder", "is a folder"}, {"socket", "is a socket"},
    };
    for (const auto& [name, says] : cases) {
        EXPECT_THAT([&] { ReadRegular(PathOf(name), 100); },
                    testing::ThrowsMessage<NotARegularFileError>(testing::HasSubstr(says)))
            << name;
        EXPECT_THAT([&] { AppendRegular(PathOf(name), "written", 100); },
                    testing::ThrowsMessage<NotARegularFileError>(testing::HasSubstr(says)))
            << name;
    }
    // Opening a dangling link for creation would have made its target, so its absence shows that
    // the append did not go through the link.
    EXPECT_FALSE(fs::exists(PathOf("nowhere")));
    EXPECT_EQ(ReadRegular(PathOf("target"), 100), "elsewhere");
    ::close(listener);
}

// What is appended to another name of a file lands in that file wherever it is. A read of one is harmless, and a
// record and its last good copy share their bytes for a moment while a write keeps the copy.
TEST_F(FilesTest, AnAppendGoesOnlyToAFileThatHasNoOtherName) {
    Write("target", "elsewhere");
    fs::create_hard_link(PathOf("target"), PathOf("hard"));
    EXPECT_THAT([&] { AppendRegular(PathOf("hard"), "written", 100); },
                testing::ThrowsMessage<NotARegularFileError>(testing::HasSubstr("has 2 links")));
    EXPECT_EQ(ReadRegular(PathOf("hard"), 100), "elsewhere");
    // Removing one name leaves the bytes under the other and brings the link count from 2 to 1, so
    // the same append is now accepted.
    fs::remove(PathOf("target"));
    EXPECT_TRUE(AppendRegular(PathOf("hard"), ", and written", 100));
    EXPECT_EQ(ReadRegular(PathOf("hard"), 100), "elsewhere, and written");
}

}  // namespace
