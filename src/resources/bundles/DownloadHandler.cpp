/*
 * Fetches one file over HTTP, with retries if wanted, and judges whether it arrived whole.
 * StarProcess repeats Attempt, which asks for the headers, opens a part file, and then lets the
 * HTTP client's callback push bytes into a pipe that a writer thread empties to disk. Both sides
 * are awaited before the part file is renamed. A stop request reaches them through the shared stop
 * source, and the handler stays busy until the attempt has wound up.
 */
#include "resources/bundles/DownloadHandler.h"

#include <unistd.h>

#include <cerrno>

namespace Korvane::ResourceDomain::Core {

using Engine::HttpClient;
using Engine::HttpResponse;

namespace {

constexpr int STATUS_OK = 200;
constexpr int BUFFERS_PER_FLUSH = 5;
constexpr std::size_t MAX_EXTENSION_LENGTH = 32;
/// No extension can end like this.
constexpr std::string_view PART_SUFFIX = "~part";

/// As much of the start of a server's text as can do no harm in a file name, led by a dot.
std::string SafeExtension(std::string_view text) {
    constexpr std::string_view harmless = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_+";
    // The first character outside the set ends the extension, so zip" becomes ".zip". If all are
    // harmless, the search gives npos and the length limit applies.
    text = text.substr(0, std::min(text.find_first_not_of(harmless), MAX_EXTENSION_LENGTH));
    return text.empty() ? "" : "." + std::string(text);
}

}  // namespace

DownloadHandler::DownloadHandler(int bufferSize)
    : _bufferSize(bufferSize), _transfer(std::make_shared<Transfer>(bufferSize)) {}

DownloadHandler::~DownloadHandler() { StopDownload(); }

Task<> DownloadHandler::StarProcess(std::string url, std::string primaryFileName, Action<bool> onStart) {
    if (std::exchange(_isBusy, true)) throw std::logic_error("The handler's last transfer has not ended");
    do {
        const Task<> attempt = Attempt(url, primaryFileName, onStart);
        try {
            co_await attempt;
        } catch (const std::exception& error) {
            Log::Warning("Cannot download {}: {}", primaryFileName, error.what());
        }
        // An attempt that threw or returned early may still be in GetInfo or Downloading; the loop
        // condition needs to see it as stopped.
        if (!IsComplete()) _state = EDownloadState::Stop;
        // After a success the part file has already been renamed, so this only forgets its path.
        DiscardPartFile();
    } while (IsStop() && IsAutoReconnect);
    _isBusy = false;
}

void DownloadHandler::StopDownload() {
    IsAutoReconnect = false;
    _state = EDownloadState::Stop;
    _stop.request_stop();
    DiscardPartFile();  // Now: by the time the threads end, the name may be another handler's.
}

void DownloadHandler::Reset() {
    _currentPos = 0;
    _finalPos = 0;
    ResetByteCount();
    _state = EDownloadState::None;
}

Task<> DownloadHandler::Attempt(std::string url, std::string primaryFileName, Action<bool> onStart) {
    StartDate = std::chrono::system_clock::now();
    _state = EDownloadState::GetInfo;
    // A stop request cannot be withdrawn, so each attempt needs a fresh source.
    _stop = {};
    const Task<HttpResponse> asking = HttpClient::Current().Head(url, _stop);
    const HttpResponse head = co_await asking;

    // StopDownload may have been called during the wait; the empty name then leads to no file and
    // onStart(false).
    const std::string name = IsRunning() ? GetFileName(head, primaryFileName) : "";
    File file = name.empty() ? File(nullptr, &std::fclose) : CreatePartFile(name);
    _state = file ? EDownloadState::Downloading : EDownloadState::Stop;
    onStart(IsDownloading());
    // The state is read again because onStart itself may have stopped the download.
    if (!IsDownloading()) co_return;

    _extension = name.substr(primaryFileName.size());
    _currentPos = 0;
    _finalPos = head.contentLength.value_or(0);
    ResetByteCount();
    _transfer->pipe.Open();
    const Task<HttpResponse> reading = DownloadProcess(url);
    const Task<bool> writing = StartWriter(std::move(file));
    const HttpResponse response = co_await reading;
    // No more bytes come once the response is in, so the pipe is closed before the writer's result
    // is awaited.
    _transfer->pipe.Close();
    const bool isWritten = co_await writing;

    if (!IsDownloading() || !isWritten || !IsWhole(response)) co_return;
    std::filesystem::rename(_partFile, name);
    // If no length was announced this was 0; now the progress of the finished file reads as full.
    _finalPos = _currentPos;
    _state = EDownloadState::Complete;
}

std::string DownloadHandler::GetFileName(const HttpResponse& head, const std::string& fileName) {
    if (!head.IsSuccess() || fileName.empty()) return {};
    if (const std::string_view disposition = head.contentDisposition; !disposition.empty()) {
        const std::size_t dot = disposition.rfind('.');
        return dot == 0 || dot == std::string_view::npos ? fileName
                                                         : fileName + SafeExtension(disposition.substr(dot + 1));
    }
    const std::string type = head.contentType.substr(0, head.contentType.find(';'));
    // "application/zip; a=b" gives ".zip". Without a slash, npos + 1 wraps to 0 and the whole type
    // is used.
    return fileName + SafeExtension(type.substr(type.rfind('/') + 1));
}

DownloadHandler::File DownloadHandler::CreatePartFile(const std::string& name) {
    const std::filesystem::path path = name + std::string(PART_SUFFIX);
    std::error_code reportedByOpening;
    create_directories(path.parent_path(), reportedByOpening);
    remove(path, reportedByOpening);

    // The x mode refuses a file that exists, which is why a leftover is removed first. _partFile
    // is set only on success, so a file that this handler did not create is not discarded.
    File file(std::fopen(path.c_str(), "wbxe"), &std::fclose);
    if (file) {
        _partFile = path;
    } else {
        Log::Warning("Cannot create {}: {}", path.string(), std::generic_category().message(errno));
    }
    return file;
}

void DownloadHandler::DiscardPartFile() {
    std::error_code alreadyGone;
    // Clearing the path makes a second call harmless to a file that another handler has since
    // created under that name.
    if (!_partFile.empty()) remove(std::exchange(_partFile, {}), alreadyGone);
}

Task<HttpResponse> DownloadHandler::DownloadProcess(const std::string& fileURL) {
    // Captures the shared transfer and copies, not this, because the client's thread may outlive
    // the handler. An announced length of 0 means unknown and sets no limit; with 1000 announced,
    // byte 1001 is refused.
    const auto receiver = [transfer = _transfer, announced = _finalPos,
                           stop = _stop.get_token()](std::string_view bytes) {
        const std::int64_t total = transfer->downloadBytes += std::ssize(bytes);
        return (announced == 0 || total <= announced) && transfer->pipe.PushDownloadData(bytes, stop);
    };
    return HttpClient::Current().GetStream(fileURL, _stop, receiver);
}

Task<bool> DownloadHandler::StartWriter(File file) {
    const Engine::TaskSource<bool> outcome;
    _writer = std::jthread([this, outcome, stop = _stop, file = std::move(file)]() mutable {
        const bool isWritten = WriteFileProcess(*file, stop.get_token());
        // The copied stop source shares its state with the reader's, so a failed write ends the
        // reading too.
        if (!isWritten) stop.request_stop();
        // Closing can still fail on buffered data, so its result counts. It comes first in the
        // condition so that the file is closed after a failed write as well.
        outcome.SetResult(std::fclose(file.release()) == 0 && isWritten);
    });
    return outcome.GetTask();
}

bool DownloadHandler::WriteFileProcess(std::FILE& file, const std::stop_token& stop) {
    std::int64_t unflushed = 0;
    while (std::optional<DownloadPack> pack = _transfer->pipe.GetDownloadData(stop)) {
        if (std::fwrite(pack->Data.data(), pack->DataLength, 1, &file) != 1) return false;
        _transfer->pipe.ReleaseBuffer(std::move(pack->Data));
        _currentPos += pack->DataLength;
        unflushed += pack->DataLength;
        // With buffers of 2048 bytes, a flush follows once more than 10240 bytes have gathered.
        if (unflushed > std::int64_t{BUFFERS_PER_FLUSH} * _bufferSize) {
            if (std::fflush(&file) != 0) return false;
            unflushed = 0;
        }
    }
    // The loop also ends on a stop, when the file may be cut short. Flushing must come before
    // fsync, which cannot see what stdio still buffers.
    return !stop.stop_requested() && std::fflush(&file) == 0 && ::fsync(::fileno(&file)) == 0;
}

bool DownloadHandler::IsWhole(const HttpResponse& response) const {
    // Other success codes do not count: 206, for one, stands for only part of a file. An empty
    // file is not accepted either.
    if (!response.IsSuccess() || response.status != STATUS_OK || _currentPos == 0) return false;
    if (_finalPos > 0) return _currentPos == _finalPos;
    // With no length from the first request, the download's own length must match, or the body
    // must have come in chunks.
    return response.contentLength == _currentPos.load() || response.isChunked;
}

}  // namespace Korvane::ResourceDomain::Core
