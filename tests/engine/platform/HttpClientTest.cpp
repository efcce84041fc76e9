/*
 * Drives the HTTP client against servers on the loopback interface that can cut, hold or redirect
 * their answers. Plain requests go through the fixture's Get, which waits for the callback;
 * streams are read through their handle's Result. Options are changed on the current client just
 * before the requests they are meant for.
 */
#include "engine/platform/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Engine::HttpClient;
using Engine::HttpResponse;
using testing::HasSubstr;

class HttpClientTest : public EngineTest {
protected:
    // The callback writes to a local by reference, so the answer has to be awaited before
    // returning. If none comes, the EXPECT records it and value() throws, which ends the test.
    HttpResponse Get(const std::string& url) {
        std::optional<HttpResponse> response;
        HttpClient::Current().Get(url, {this, [&response](const HttpResponse& answer) { response = answer; }});
        EXPECT_TRUE(AwaitNetwork([&] { return response.has_value(); }));
        return response.value();
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, OnlyAWholeAnswerWithAGoodStatusIsASuccess) {
    server.Serve("/good", {.body = "hello"});
    server.Serve("/moved", {.status = 302, .headers = {{"Location", "/good"}}});
    EXPECT_TRUE(Get(server.Url("/good")).IsSuccess());
    EXPECT_EQ(Get(server.Url("/moved")).body, "hello");

    server.Serve("/broken", {.body = "oops", .status = 500});
    // Only 2 of the 5 bytes arrive, so the status alone cannot decide success.
    server.Serve("/short", {.body = "hello", .cutAt = 2});
    // 2 << 20 is 2 MiB, more than Get accepts.
    server.Serve("/huge", {.body = std::string(2 << 20, 'x')});
    server.Serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    for (const char* path : {"/broken", "/short", "/huge", "/loop", "/absent"}) {
        EXPECT_FALSE(Get(server.Url(path)).IsSuccess()) << path;
    }
}

TEST_F(HttpClientTest, ReadsNoLocalFile) {
    WriteContent("secret", "secret");
    const std::string file = "file://" + (ContentFolder() / "secret").string();
    server.Serve("/trap", {.status = 302, .headers = {{"Location", file}}});
    // The file is tried directly and through a redirect; the last address has no scheme at all.
    for (const std::string& url : {file, server.Url("/trap"), server.Host()}) {
        const HttpResponse response = Get(url);
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, VerifiesCertificatesAndStaysOnHttps) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.Serve("/good", {.body = "hello"});
    secure.Serve("/down", {.status = 302, .headers = {{"Location", server.Url("/plain")}}});
    EXPECT_THAT(Get(secure.Url("/good")).error, HasSubstr("certificate"));

    HttpClient::Current().Options.trustedCertificates = secure.Certificate();
    EXPECT_EQ(Get(secure.Url("/good")).body, "hello");
    const std::string otherName = "https://localhost" + secure.Host().substr(secure.Host().find(':')) + "/good";
    EXPECT_THAT(Get(otherName).error, HasSubstr("certificate"));
    EXPECT_FALSE(Get(secure.Url("/down")).IsSuccess());
    // The redirect must be refused before the plain server is contacted, not after it has
    // answered.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, GivesUpOnASilentServerButNotOnASlowReceiver) {
    server.Serve("/silent", {.body = "hello", .holdAt = 2});
    // One limit is set far out of reach each time, so that only the other can end the request.
    HttpClient::Current().Options = {.silenceTimeout = 1h, .totalTimeout = 50ms, .trustedCertificates = {}};
    EXPECT_THAT(Get(server.Url("/silent")).error, HasSubstr("Timeout"));
    HttpClient::Current().Options = {.silenceTimeout = 1s, .totalTimeout = 1h, .trustedCertificates = {}};
    EXPECT_THAT(Get(server.Url("/silent")).error, HasSubstr("silent"));

    server.Serve("/slow", {.body = std::string(1 << 20, 'x')});
    const auto stream = HttpClient::Current().GetStream(server.Url("/slow"), {}, [isFirst = true](auto) mutable {
        // The first piece is held for 1.2 s, longer than the 1 s of silence allowed: the
        // receiver's own delay must not count as the server's.
        if (std::exchange(isFirst, false)) std::this_thread::sleep_for(1200ms);
        return true;
    });
    EXPECT_EQ(stream.Result().error, "");
}

TEST_F(HttpClientTest, NeitherAFrameNorQuittingWaitsForAServer) {
    server.Serve("/silent", {.body = "hello", .holdAt = 0});
    const auto stream = HttpClient::Current().GetStream(server.Url("/silent"), {}, [](auto) { return true; });
    // Waits until the server has the request, so that the stream is truly under way when frames
    // are stepped.
    ASSERT_TRUE(AwaitNetwork([&] { return !server.Requests().empty(); }));
    StepFrames(10);
    EXPECT_FALSE(stream.IsCompleted());
    RestartApplication();
    EXPECT_THAT(stream.Result().error, HasSubstr("stopped"));
}

}  // namespace
