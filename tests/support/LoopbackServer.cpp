/*
 * Serves prepared replies over real sockets from a thread of its own, so that a test can meet
 * short bodies, stalls and hang-ups. The constructor binds a free port and returns once the server
 * runs. `Serve` and `Requests` then share the replies and the request log with the handler under
 * one mutex. `Answer` looks a reply up and picks its framing, and `Send` writes the body. The
 * destructor lets held answers go before it stops the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include "engine/core/Application.h"

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void CreateSecureServer();
    void Answer(const httplib::Request& request, httplib::Response& response);
    bool Send(const Reply& reply, httplib::DataSink& sink);

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string certificate;

    std::mutex mutex;  ///< Guards all below.
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, Reply> replies;  ///< By "GET /path".
    std::vector<std::string> requests;
};

// Signs the certificate with its own new key, so a client has to be given `certificate` to accept
// it.
void LoopbackServer::State::CreateSecureServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), &X509_free);
    X509_set_version(x509.get(), X509_VERSION_3);
    // Valid from an hour ago to an hour ahead, in seconds, which leaves room for clocks that
    // differ a little.
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(x509.get(), name);
    X509_set_pubkey(x509.get(), key.get());
    X509_sign(x509.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(pem.get(), x509.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(pem.get(), &text);
    certificate.assign(text, length);
    server = std::make_unique<httplib::SSLServer>(x509.get(), key.get());
}

void LoopbackServer::State::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    // The log keeps the query and the lookup drops it: "GET /a?x=1" is logged whole and answered
    // by the reply for "GET /a".
    requests.push_back(request.method + " " + request.target);
    const auto found = replies.find(request.method + " " + request.path);
    // Copied, because the body is sent after this lock is gone, when `Serve` may have replaced the
    // entry.
    const Reply reply = found != replies.end() ? found->second : Reply{.body = "Not here", .status = 404};

    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    // Without a length, `done` marks the proper end. A cut body returns false without it, and the
    // connection drops.
    const auto sendAndEnd = [this, reply](std::size_t, httplib::DataSink& sink) {
        const bool isSent = Send(reply, sink);
        if (isSent) sink.done();
        return isSent;
    };
    if (reply.body.empty()) {
        response.set_content("", reply.contentType);
    } else if (reply.framing == Framing::Length) {
        response.set_content_provider(reply.body.size(), reply.contentType,
                                      [this, reply](auto, auto, httplib::DataSink& sink) { return Send(reply, sink); });
    } else if (reply.framing == Framing::Chunks) {
        response.set_chunked_content_provider(reply.contentType, sendAndEnd);
    } else {
        response.set_content_provider(reply.contentType, sendAndEnd);
    }
}

bool LoopbackServer::State::Send(const Reply& reply, httplib::DataSink& sink) {
    const std::string_view body = std::string_view(reply.body).substr(0, reply.cutAt.value_or(std::string::npos));
    const std::size_t early = reply.holdAt.value_or(0);
    if (reply.holdAt) {
        if (early > 0) sink.write(body.data(), early);
        std::unique_lock lock(mutex);
        // Waits with no time limit until `Release`; the flag stays set, so later holds pass
        // straight through.
        released.wait(lock, [this] { return isReleased; });
    }
    // A cut reply reports failure even when its bytes went out. With `cutAt` 10 on a body of 100,
    // the header promises 100, 10 arrive, and the connection closes.
    return sink.write(body.data() + early, body.size() - early) && !reply.cutAt;
}

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
    ::setenv("no_proxy", "*", 1);
    if (scheme == Scheme::Https) {
        _state->CreateSecureServer();
    } else {
        _state->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *_state->server;
    server.set_keep_alive_max_count(1);
    // Answers ahead of the routing, so no route has to be registered for a path.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        _state->Answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port <= 0) throw std::runtime_error("Cannot listen on the loopback");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // A handler still held would keep its worker busy, and the join below would not return.
    Release();
    _state->server->stop();
    _state->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply toHead, Reply toGet) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies["HEAD " + path] = std::move(toHead);
    _state->replies["GET " + path] = std::move(toGet);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    _state->isReleased = true;
    _state->released.notify_all();
}

std::string LoopbackServer::Host() const { return "127.0.0.1:" + std::to_string(_state->port); }

std::string LoopbackServer::Url(const std::string& path) const {
    return (Certificate().empty() ? "http://" : "https://") + Host() + path;
}

const std::string& LoopbackServer::Certificate() const { return _state->certificate; }

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

bool AwaitNetwork(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Real time passes for the network's threads while the step of 0 keeps the game's clock
        // still.
        std::this_thread::sleep_for(500us);
        Engine::Application::Current().Step(0);
    }
    return true;
}
