#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1 that answers as well or as badly as a test wants. Unknown paths get a 404.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };
    /// How the end of the body is told.
    enum class Framing { Length, Chunks, Closing };

    struct Reply {
        std::string body{};
        int status = 200;
        std::string contentType = "application/octet-stream";
        std::map<std::string, std::string> headers{};
        Framing framing = Framing::Length;
        std::optional<std::size_t> cutAt{};   ///< It hangs up after that many bytes.
        std::optional<std::size_t> holdAt{};  ///< It waits for `Release` after that many bytes.
    };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    void Serve(const std::string& path, const Reply& reply) { Serve(path, reply, reply); }
    void Serve(const std::string& path, Reply toHead, Reply toGet);
    /// Lets every held answer go on, now and in future.
    void Release();

    /// "127.0.0.1:port"
    std::string Host() const;
    std::string Url(const std::string& path = "/") const;
    /// Its self-signed certificate in PEM form, if it speaks https.
    const std::string& Certificate() const;
    /// "GET /path?query" for each request so far.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames of no length until `condition` is true. False if that takes more than a minute on the real clock.
bool AwaitNetwork(const std::function<bool()>& condition);
