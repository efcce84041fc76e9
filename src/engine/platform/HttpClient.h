#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Task.h"

namespace Engine {

struct HttpResponse {
    /// The whole answer has arrived, with a status of 200 to 299.
    bool IsSuccess() const { return error.empty() && status / 100 == 2; }

    int status = 0;
    std::string error;  ///< Why the exchange broke off; empty if it did not.
    std::optional<std::int64_t> contentLength;
    /// Without this or a length, a body that was cut short looks like a whole one.
    bool isChunked = false;
    std::string contentType;
    std::string contentDisposition;
    std::string body;  ///< Empty if it was streamed.
};

struct HttpOptions {
    /// How long a server may stay silent, from the first attempt to connect on.
    std::chrono::milliseconds silenceTimeout{15'000};
    /// The limit for a whole exchange that is not streamed.
    std::chrono::milliseconds totalTimeout{30'000};
    /// Certificates in PEM form that are trusted in place of the system's.
    std::string trustedCertificates;
};

/// Speaks http and https and nothing else, verifies certificates, and follows no redirection from https to http.
/// Each exchange has a thread of its own, so no frame waits for a server. Call it on the main thread.
class HttpClient final : public Subsystem {
public:
    /// Takes the next bytes of a successful answer, on the exchange's thread, and may block; false breaks off.
    using Receiver = std::function<bool(std::string_view bytes)>;

    static HttpClient& Current() { return Application::System<HttpClient>(); }

    HttpClient();
    /// Breaks off every exchange.
    void Shutdown() override;

    /// For a small answer: a body of more than a megabyte is an error. It calls back on the main thread.
    void Get(std::string url, Action<HttpResponse> onDone);

    /// Requesting `stop` breaks these off. Their tasks do not fail: the response says what went wrong.
    Task<HttpResponse> Head(std::string url, std::stop_source stop);
    Task<HttpResponse> GetStream(std::string url, std::stop_source stop, Receiver receiver);

    /// For the exchanges that start from now on.
    HttpOptions Options;

private:
    struct Running {
        std::stop_source stop;
        Task<HttpResponse> outcome;
        std::jthread thread;
    };

    Task<HttpResponse> Start(std::string url, bool isHead, std::stop_source stop, Receiver receiver);

    std::vector<Running> _running;
};

}  // namespace Engine
