/*
 * Drives the content downloader against a loopback server that can cut, hold or misdescribe its
 * replies, and checks what ends up on disk. Each finished or stopped download adds a line to a
 * shared list through the registered callbacks, and taking the list waits for a number of lines
 * and then clears it. Since the server can hold a reply until it is released, tests can act while
 * transfers are certainly under way. Most of them then compare the complete set of files, so that
 * partial or misplaced ones show up as well. The last two tests use the download handler and the
 * pipe without the downloader.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "resources/bundles/DefaultContentDownloader.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using namespace Korvane::ResourceDomain::Core;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Reply = LoopbackServer::Reply;
using enum LoopbackServer::Framing;

/// No two buffers of it are alike.
std::string Bytes(std::size_t count) {
    // Joins the numbers from 0 upwards and trims the end: 13 bytes are "0123456789101". A shorter
    // result is a prefix of a longer one, so 9000 bytes look like the start of the body and differ
    // from it only in length.
    std::string bytes;
    for (int i = 0; bytes.size() < count; ++i) bytes += std::to_string(i);
    return bytes.substr(0, count);
}

class Downloads : public EngineTest {
protected:
    Downloads() {
        Engine::Device::OverrideNetworkReachable(true);
        downloader.RegisterForCallbacks({this, [this](const std::string& name) { ends.push_back(name + " done"); }},
                                        {this, [this](const std::string& name) { ends.push_back(name + " stopped"); }});
        downloader.Initialization(server.Url(), false);
    }

    // Clearing the list means that a later call waits for new ends, not for ones already seen.
    std::vector<std::string> TakeEnds(std::size_t count = 1) {
        EXPECT_TRUE(AwaitNetwork([&] { return ends.size() >= count; }));
        return std::exchange(ends, {});
    }

    std::vector<std::string> Download(const std::string& name) {
        downloader.ForceDownload(name, nullptr);
        return TakeEnds();
    }

    /// Starts a download that stays half done until the server is released.
    void StartHeld(const std::string& name) {
        server.Serve("/" + name, {.body = body, .holdAt = body.size() / 2});
        downloader.ForceDownload(name, nullptr);
        // The comparison is exact because half of 50,000 bytes is 25,000, which gives 0.5 without
        // rounding.
        ASSERT_TRUE(AwaitNetwork([&] { return downloader.GetDownloadProgress(name) == 0.5f; }));
    }

    /// Every file of the test but the preferences, as seen from the download folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        // The walk starts one level above the data folder, so a file that escaped the download
        // folder is seen too: "evil" in the data folder would be listed as "../evil". Directories
        // are left out, so an empty one does not count as a leftover.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder().parent_path())) {
            if (entry.is_directory() || entry.path().filename() == "preferences.json") continue;
            files.push_back(entry.path().lexically_relative(folder));
        }
        return files;
    }

    const std::string body = Bytes(50'000);
    // Members are initialised in this order, before the constructor's body uses the server and the
    // downloader.
    const std::filesystem::path folder = DataFolder() / "DownloadContent";
    LoopbackServer server;
    DefaultContentDownloader& downloader = App().Keep<DefaultContentDownloader>(2);
    std::vector<std::string> ends;
};

TEST_F(Downloads, SaveEveryByteAndAreRemembered) {
    const std::string large = Bytes(12'000'000);
    server.Serve("/maps/big", {.body = large});
    EXPECT_EQ(downloader.GetDownloadProgress("maps/big"), -1);

    // Stays empty if the callback never runs, which differs from being told false.
    std::optional<bool> hasStarted;
    downloader.ForceDownload("maps/big", {this, [&](bool isStarted) { hasStarted = isStarted; }});
    EXPECT_THAT(TakeEnds(), ElementsAre("maps/big done"));
    EXPECT_EQ(hasStarted, true);
    // Comparing inside EXPECT_TRUE keeps millions of bytes out of the message if it fails.
    EXPECT_TRUE(Engine::Files::Read(folder / "maps/big.octet-stream") == large);
    EXPECT_EQ(downloader.DownloadTableCount(), 0);

    RestartApplication();
    DefaultContentDownloader later;
    // This downloader was never initialised with an address, so what it knows can only come from
    // what was saved before.
    EXPECT_EQ(later.GetDownloadProgress("maps/big"), 1);
    later.RemoveContext("maps/big");
    EXPECT_FALSE(later.IsContentExist("maps/big"));
}

TEST_F(Downloads, NothingShortOfTheWholeFileIsASuccess) {
    const Reply good{.body = body};
    // The replies are those to HEAD and to GET. A default reply to HEAD announces no usable
    // length, so the GET must then prove by itself that it is whole. With "no known end" it
    // cannot, because a closed connection looks the same whether or not all was sent.
    const std::tuple<const char*, Reply, Reply> cases[] = {
        {"missing", {.body = body, .status = 404}, good},
        {"error page", good, {.body = body, .status = 500}},
        {"part", good, {.body = body, .status = 206}},
        {"cut", good, {.body = body, .cutAt = 9000}},
        {"shorter than announced", good, {.body = Bytes(9000)}},
        {"longer than announced", good, {.body = body + "x"}},
        {"empty", {}, {}},
        {"cut chunks", {}, {.body = body, .framing = Chunks, .cutAt = 9000}},
        {"no known end", {}, {.body = body, .framing = Closing}},
    };
    for (const auto& [fault, toHead, toGet] : cases) {
        server.Serve("/ui", toHead, toGet);
        EXPECT_THAT(Download("ui"), ElementsAre("ui stopped")) << fault;
        EXPECT_FALSE(downloader.IsContentExist("ui"));
        // A failure must leave no partial file either.
        EXPECT_THAT(Files(), IsEmpty()) << fault;
    }

    // Three ways to know the end: the length from HEAD when GET just closes, the closing chunk,
    // and the length in the GET itself.
    const std::pair<Reply, Reply> wholes[] = {
        {good, {.body = body, .framing = Closing}}, {{}, {.body = body, .framing = Chunks}}, {{}, good}};
    for (const auto& [toHead, toGet] : wholes) {
        server.Serve("/ui", toHead, toGet);
        EXPECT_THAT(Download("ui"), ElementsAre("ui done"));
        EXPECT_TRUE(Engine::Files::Read(folder / "ui.octet-stream") == body);
    }
}

TEST_F(Downloads, LeftoversAreRewrittenAndAFailureSparesTheOldFile) {
    // The old file has the right size but the wrong content, so a check by size would take it for
    // finished. The partial file is longer than the body, so without truncation its tail would
    // remain.
    Engine::Files::WriteAtomically(folder / "ui.octet-stream", std::string(body.size(), '?'));
    Engine::Files::WriteAtomically(folder / "ui.octet-stream~part", std::string(2 * body.size(), '?'));
    server.Serve("/ui", {.body = body});
    EXPECT_THAT(Download("ui"), ElementsAre("ui done"));

    server.Serve("/ui", {.body = Bytes(9000), .holdAt = 100});
    // The server falls silent after 100 bytes, and this short timeout turns the silence into a
    // failure.
    Engine::HttpClient::Current().Options.silenceTimeout = 200ms;
    EXPECT_THAT(Download("ui"), ElementsAre("ui stopped"));
    EXPECT_THAT(Files(), ElementsAre("ui.octet-stream"));
    EXPECT_TRUE(Engine::Files::Read(folder / "ui.octet-stream") == body);
}

TEST_F(Downloads, AFullDiskStopsTheDownload) {
    server.Serve("/ui", {.body = body});
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default this signal ends the process when a write passes the limit. Ignored, it leaves
    // the write to fail with an error, much as on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // The second limit, 49,999 bytes, leaves out just the last byte, so the failure comes at the
    // very end of the writing.
    for (const rlim_t room : {rlim_t{5000}, rlim_t{body.size() - 1}}) {
        // Only the soft limit is lowered; an unprivileged process could not raise the hard one
        // again.
        const rlimit full{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const std::vector<std::string> outcome = Download("ui");
        // Restored before anything is checked, since the limit holds for every file that the
        // process writes.
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_THAT(outcome, ElementsAre("ui stopped"));
    }
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(Downloads, NoHeaderLeadsOutOfTheFolder) {
    // A path such as "ui./../../evil" resolves only if the directory "ui." exists, so having it
    // here gives an escape the chance to succeed and be seen.
    std::filesystem::create_directories(folder / "ui.");
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"attachment; filename=\"pack.zip\"", "text/plain", "ui.zip"},
        {"attachment; filename=x./../../evil", "text/plain", "ui"},
        {"attachment; filename=../../x.bin/evil", "text/plain", "ui.bin"},
        {"inline", "text/plain", "ui"},
        {"", "application/zip; name=../../evil", "ui.zip"},
        {"", "application/..", "ui"},
        {"", "a/" + std::string(300, 'x'), "ui." + std::string(32, 'x')},
    };
    for (const auto& [disposition, type, file] : cases) {
        Reply reply{.body = body, .contentType = type};
        if (!disposition.empty()) reply.headers["Content-Disposition"] = disposition;
        server.Serve("/ui", reply);
        EXPECT_THAT(Download("ui"), ElementsAre("ui done"));
        // Exactly one file is expected, so a download must also remove the one saved under another
        // extension: "ui.zip" from the first case is gone once the second has saved "ui".
        EXPECT_THAT(Files(), ElementsAre(file)) << disposition << type;
    }
}

TEST_F(Downloads, NoBundleNameLeadsOutOfTheFolder) {
    // The last name has an explicit length, which keeps its zero byte; read as a C string it would
    // be just "..".
    const std::string names[] = {"../evil", "a/../../evil", "/evil", "..", "", "a/", "a\\b", {"..\0x", 4}};
    for (const std::string& name : names) {
        EXPECT_FALSE(downloader.RequestContentAsync(name, 0, nullptr));
        EXPECT_THAT(Download(name), ElementsAre(name + " stopped"));
        // One error comes from the request and one from the forced download.
        EXPECT_THAT(TakeErrors(), SizeIs(2)) << name;
    }
    downloader.Initialization(server.Url(), true);
    // Had a refused name been queued, it would show here or as a request to the server.
    EXPECT_EQ(downloader.DownloadTableCount(), 0);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Downloads, TheQueueRunsAFewAtATimeOnceTheNetworkIsUp) {
    // "a" is asked for twice but must be fetched once. With holdAt at 0 the bodies wait for the
    // release, so the transfers stay open meanwhile.
    for (const std::string name : {"a", "b", "c", "d", "a"}) {
        server.Serve("/" + name, {.body = body, .holdAt = 0});
        EXPECT_FALSE(downloader.RequestContentAsync(name, 0, nullptr));
    }
    server.Serve("/b", {.status = 503});
    Engine::Device::OverrideNetworkReachable(false);
    downloader.Initialization(server.Url(), true);
    downloader.RefreshContentsDownloadState();
    StepFrames(3);
    // Offline, the requests are kept but nothing is sent.
    EXPECT_THAT(server.Requests(), IsEmpty());

    Engine::Device::OverrideNetworkReachable(true);
    downloader.RefreshContentsDownloadState();
    EXPECT_THAT(TakeEnds(), ElementsAre("b stopped"));
    // Three names are still to finish, but the table holds two.
    EXPECT_EQ(downloader.DownloadTableCount(), 2);
    server.Release();
    EXPECT_THAT(TakeEnds(3), ElementsAre("a done", "c done", "d done"));

    server.Serve("/b", {.body = body});
    // The failed "b" is still remembered, so a refresh is enough to fetch it, without a new
    // request.
    downloader.RefreshContentsDownloadState();
    EXPECT_THAT(TakeEnds(), ElementsAre("b done"));
    EXPECT_EQ(downloader.DownloadTableCount(), 0);
}

TEST_F(Downloads, ForcingPastTheLimitStopsTheOldestWithoutMixingThemUp) {
    // The order of starting matters: "c" is the oldest and "a" the newest.
    for (const char* name : {"c", "b", "a"}) StartHeld(name);
    downloader.ForceDownload("a", {this, [](bool) { ADD_FAILURE() << "It is running already"; }});
    EXPECT_THAT(ends, IsEmpty());

    // The first of these stops "c", and the second starts it anew while its old transfer is still ending.
    server.Serve("/d", {.body = Bytes(777)});
    downloader.ForceDownload("d", nullptr);
    downloader.ForceDownload("c", nullptr);
    // "c stopped" must come once, from the old transfer, and the end of that transfer must not be
    // taken for the end of the new one.
    EXPECT_THAT(TakeEnds(3), UnorderedElementsAre("c stopped", "b stopped", "d done"));
    server.Release();
    EXPECT_THAT(TakeEnds(2), UnorderedElementsAre("a done", "c done"));
    EXPECT_THAT(Files(), UnorderedElementsAre("a.octet-stream", "c.octet-stream", "d.octet-stream"));
    EXPECT_TRUE(Engine::Files::Read(folder / "c.octet-stream") == body);
    EXPECT_EQ(Engine::Files::Read(folder / "d.octet-stream"), Bytes(777));
}

TEST_F(Downloads, StoppingOrQuittingHalfWayLeavesNothingBehind) {
    StartHeld("a");
    downloader.StopAndClearAll();
    EXPECT_THAT(TakeEnds(), ElementsAre("a stopped"));
    // This one is cut off by the restart, with no call to stop it, and its partial file must go as
    // well.
    StartHeld("b");
    RestartApplication();
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(Downloads, AHandlerThatReconnectsTriesUntilItSucceeds) {
    DownloadHandler handler(64);
    handler.IsAutoReconnect = true;
    // Nothing is served under this path yet, so the first attempts fail and are repeated.
    const Task<> process = handler.StarProcess(server.Url("/late"), folder / "late", nullptr);
    // A handler runs one process at a time; a second start fails at once and leaves the first
    // running.
    EXPECT_TRUE(handler.StarProcess(server.Url("/other"), folder / "other", nullptr).IsFaulted());
    ASSERT_TRUE(AwaitNetwork([&] { return server.Requests().size() >= 2; }));
    server.Serve("/late", {.body = body});
    ASSERT_TRUE(AwaitNetwork([&] { return process.IsCompleted(); }));
    EXPECT_TRUE(handler.IsComplete());
    // The failed attempts must not add to the count.
    EXPECT_EQ(handler.DownloadBytes(), std::ssize(body));
}

TEST_F(Downloads, ASlowWriterHoldsTheReaderBack) {
    DownloadPipe pipe(4);
    std::atomic<bool> hasPushed = false;
    // Declared after the pipe and the flag, the thread is joined before they are destroyed. The
    // flag is set before the pipe is closed, so it can be relied on once the reading loop has seen
    // the end.
    const std::jthread reader([&](const std::stop_token& stop) {
        hasPushed = pipe.PushDownloadData(body, stop);
        pipe.Close();
    });
    std::this_thread::sleep_for(100ms);
    // The body is larger than the pipe takes in, so with nobody reading the push must still be
    // waiting.
    EXPECT_FALSE(hasPushed);

    std::string written;
    while (const auto pack = pipe.GetDownloadData({})) written.append(pack->Data.data(), pack->DataLength);
    EXPECT_TRUE(hasPushed);
    EXPECT_TRUE(written == body);
}

}  // namespace
