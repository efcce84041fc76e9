/*
 * Runs each http exchange on a thread of its own and hands the outcome back through a task. Get,
 * Head and GetStream all go through Start, which spawns the thread, builds an Exchange there and
 * completes the task with its response. The Exchange drives one curl transfer in a loop that
 * watches for the end, for silence and for a stop request. Failures that are exceptions become the
 * error text of the response. The list of running exchanges holds the stop sources and threads, so
 * that Shutdown can end and join them.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/core/Then.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
constexpr long MAX_REDIRECTIONS = 5;
constexpr int POLL_MILLISECONDS = 100;

/// One request and its answer. It lives on one thread, and `Perform` blocks it.
class Exchange {
public:
    Exchange(const std::string& url, bool isHead, const HttpOptions& options, HttpClient::Receiver receiver)
        : _receiver(std::move(receiver)), _silenceTimeout(options.silenceTimeout) {
        // The handles are members with their own deleters, so they are released even if this
        // constructor throws, when the destructor does not run.
        if (!_multi || !_easy) throw std::bad_alloc();
        // curl reads the address as a C string and would silently cut it off at a zero byte.
        if (url.find('\0') != std::string::npos) throw std::invalid_argument("The address holds a zero byte");
        const bool mayBePlain = url.starts_with("http://");
        if (!mayBePlain && !url.starts_with("https://")) throw std::invalid_argument("Not an http or https address");

        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_NOBODY, isHead ? 1L : 0L);
        // This covers redirections too: an exchange that begins with http may move to https, but
        // one that begins with https stays there.
        Set(CURLOPT_PROTOCOLS_STR, mayBePlain ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTIONS);
        // Perform reads Transfer-Encoding, a header that HTTP/1.1 has and HTTP/2 does not.
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Breaking off does not wait for a name lookup.
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
        // curl keeps this pointer for the whole transfer, so an Exchange must not be copied or
        // moved.
        Set(CURLOPT_WRITEDATA, this);
        // A stream may last as long as it needs to; only the silence timeout in Transfer limits
        // it.
        if (!_receiver) Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        if (!options.trustedCertificates.empty()) {
            std::string pem = options.trustedCertificates;
            // The blob is copied because `pem` is gone at the end of this block, before the
            // transfer starts.
            curl_blob certificates{pem.data(), pem.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &certificates);
            // Without this, certificates in the system's folder could still be accepted beside the
            // given ones.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    // Call it once: it moves the response out. Status and headers are read even after a failure,
    // so a response may carry both an error and a status.
    HttpResponse Perform(const std::stop_token& stop) {
        _response.error = Transfer(stop);
        _response.status = Status();
        // curl reports -1 for an unknown length, which leaves `contentLength` empty; a length of 0
        // is kept as a real one.
        curl_off_t length = -1;
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) _response.contentLength = length;
        _response.isChunked = curl_strequal(Header("Transfer-Encoding").c_str(), "chunked") != 0;
        _response.contentType = Header("Content-Type");
        _response.contentDisposition = Header("Content-Disposition");
        return std::move(_response);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // `curl_easy_setopt` is variadic and converts nothing, so each caller must pass the exact
        // type the option expects: a `long`, not an `int`.
        const CURLcode result = curl_easy_setopt(_easy.get(), option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    }

    /// Returns what went wrong, if anything did.
    std::string Transfer(const std::stop_token& stop) {
        // A stop may be requested on another thread. The wakeup is the curl call that is allowed
        // from there, and it ends the poll below early.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        for (int running = 0; !stop.stop_requested();) {
            const CURLMcode result = curl_multi_perform(_multi.get(), &running);
            if (result != CURLM_OK) return curl_multi_strerror(result);
            // The end is looked for before the silence is measured, so an answer that has just
            // been completed is not reported as silent. The count written to `running` is not
            // used.
            if (const CURLMsg* end = curl_multi_info_read(_multi.get(), &running)) {
                return end->data.result == CURLE_OK ? "" : curl_easy_strerror(end->data.result);
            }
            // The poll lasts at most 100 ms, so this is checked about ten times a second even when
            // nothing arrives. The clock starts when the Exchange is built and restarts with each
            // piece of the body, not with headers.
            if (Clock::now() - _lastHeard > _silenceTimeout) return "The server has gone silent";
            curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        return "The request was stopped";
    }

    static std::size_t OnBody(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        // Stays false if `Take` throws, and the transfer then ends with a write error. No
        // exception may pass through curl's C code.
        bool isTaken = false;
        Log::Guard([&] { isTaken = static_cast<Exchange*>(self)->Take({bytes, count}); });
        return isTaken ? count : CURL_WRITEFUNC_ERROR;
    }

    // A streamed answer with a status such as 404 is refused here, so the receiver never sees an
    // error page: 404 / 100 is 4, not 2. A collected body is taken with any status, up to and
    // including 1,048,576 bytes.
    bool Take(std::string_view bytes) {
        const bool isTaken =
            _receiver ? Status() / 100 == 2 && _receiver(bytes) : _response.body.append(bytes).size() <= MAX_BODY_BYTES;
        _lastHeard = Clock::now();  // Only now: the time for which the receiver held us up is not the server's.
        return isTaken;
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    std::string Header(const char* name) const {
        curl_header* header = nullptr;
        // The -1 asks for the last request of the exchange, so after a redirection the headers are
        // those of the final answer.
        return curl_easy_header(_easy.get(), name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
    HttpClient::Receiver _receiver;
    std::chrono::milliseconds _silenceTimeout;
    Clock::time_point _lastHeard = Clock::now();
    HttpResponse _response;
};

}  // namespace

HttpClient::HttpClient() {
    // The static runs curl's global setup once, before any exchange has a thread; a failure is
    // remembered and thrown for every later client too.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

void HttpClient::Shutdown() {
    // All are asked to stop before the first is joined, so their endings overlap. Clearing the
    // list then joins each thread, in the destructor of its `jthread`.
    for (Running& running : _running) running.stop.request_stop();
    _running.clear();
}

void HttpClient::Get(std::string url, Action<HttpResponse> onDone) {
    // Without a receiver the body is collected, under the limits for size and total time. The
    // fresh stop source is known only to the list, so only Shutdown can stop this exchange.
    Forget(Then(Start(std::move(url), false, {}, nullptr), std::move(onDone)));
}

Task<HttpResponse> HttpClient::Head(std::string url, std::stop_source stop) {
    return Start(std::move(url), true, std::move(stop), nullptr);
}

Task<HttpResponse> HttpClient::GetStream(std::string url, std::stop_source stop, Receiver receiver) {
    return Start(std::move(url), false, std::move(stop), std::move(receiver));
}

Task<HttpResponse> HttpClient::Start(std::string url, bool isHead, std::stop_source stop, Receiver receiver) {
    // Finished exchanges are cleared out here, at the next start. Their threads have already set
    // their results, so joining them takes next to no time.
    std::erase_if(_running, [](const Running& running) { return running.outcome.IsCompleted(); });

    const TaskSource<HttpResponse> source;
    // The thread works on copies, so a later change of `Options` does not touch it. The token must
    // be taken here, before `stop` is moved into the list.
    std::jthread thread([=, options = Options, token = stop.get_token()] {
        HttpResponse response;
        // The constructor of Exchange throws for a bad address; caught here, that too becomes a
        // response, and the task completes.
        try {
            response = Exchange(url, isHead, options, receiver).Perform(token);
        } catch (const std::exception& error) {
            response.error = error.what();
        }
        source.SetResult(std::move(response));
    });
    _running.push_back({std::move(stop), source.GetTask(), std::move(thread)});
    return source.GetTask();
}

}  // namespace Engine
