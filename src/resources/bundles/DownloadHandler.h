#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/Prelude.h"
#include "engine/platform/HttpClient.h"
#include "resources/bundles/DownloadPipe.h"

namespace Korvane::ResourceDomain::Core {

/// Downloads one file at a time: one thread reads, another writes, and the main thread alone decides the state.
///
/// Every attempt starts from the first byte, in a file beside the target that takes the target's name only when it
/// is whole. So a file under its real name is always complete.
class DownloadHandler final : public Object {
public:
    enum class EDownloadState { None, GetInfo, Downloading, Stop, Complete };

    explicit DownloadHandler(int bufferSize);
    ~DownloadHandler() override;

    /// Saves to `primaryFileName` plus the extension that the server suggests. `onStart` learns whether the server has
    /// the file. The task ends when both threads have; until then, starting again fails.
    Task<> StarProcess(std::string url, std::string primaryFileName, Action<bool> onStart);
    void StopDownload();
    void Reset();
    void ResetByteCount() { _transfer->downloadBytes = 0; }

    /// Bytes written.
    std::int64_t CurrentPos() const { return _currentPos; }
    /// Bytes announced; 0 if that is not known.
    std::int64_t FinalPos() const { return _finalPos; }
    /// Bytes read.
    std::int64_t DownloadBytes() const { return _transfer->downloadBytes; }
    /// What the last attempt added to the file's name: ".zip", or nothing.
    const std::string& Extension() const { return _extension; }

    bool IsComplete() const { return _state == EDownloadState::Complete; }
    bool IsStop() const { return _state == EDownloadState::None || _state == EDownloadState::Stop; }
    bool IsRunning() const { return _state == EDownloadState::GetInfo || IsDownloading(); }
    bool IsDownloading() const { return _state == EDownloadState::Downloading; }

    std::chrono::system_clock::time_point StartDate;
    bool IsAutoReconnect = false;

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    /// What the reading thread touches. That thread is the HTTP client's, and may outlive the handler.
    struct Transfer {
        explicit Transfer(int bufferSize) : pipe(bufferSize) {}

        DownloadPipe pipe;
        std::atomic<std::int64_t> downloadBytes = 0;
    };

    Task<> Attempt(std::string url, std::string primaryFileName, Action<bool> onStart);
    /// Empty if the server does not have the file.
    static std::string GetFileName(const Engine::HttpResponse& head, const std::string& fileName);
    File CreatePartFile(const std::string& name);
    void DiscardPartFile();
    Task<Engine::HttpResponse> DownloadProcess(const std::string& fileURL);
    Task<bool> StartWriter(File file);
    /// True if all that it was given is on the disk.
    bool WriteFileProcess(std::FILE& file, const std::stop_token& stop);
    bool IsWhole(const Engine::HttpResponse& response) const;

    const int _bufferSize;
    const std::shared_ptr<Transfer> _transfer;
    std::atomic<std::int64_t> _currentPos = 0;
    std::int64_t _finalPos = 0;
    EDownloadState _state = EDownloadState::None;
    bool _isBusy = false;  ///< Stays true after a stop until the threads have ended.
    std::string _extension;
    std::filesystem::path _partFile;
    std::stop_source _stop;
    std::jthread _writer;  ///< Last, so that it is joined before the rest goes.
};

}  // namespace Korvane::ResourceDomain::Core
