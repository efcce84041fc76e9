#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <queue>
#include <stop_token>
#include <string_view>
#include <vector>

namespace Korvane::ResourceDomain::Core {

struct DownloadPack {
    std::vector<char> Data;
    int DataLength = 0;
};

/// Carries a download from the thread that reads it to the thread that writes it, in buffers that are used again.
/// Each wait ends when `stop` is requested.
class DownloadPipe {
public:
    /// With this many packs unwritten, the reader waits for the writer.
    static constexpr std::size_t MAX_PACKS = 5000;

    explicit DownloadPipe(int bufferSize);

    /// Makes it ready for a transfer, dropping what the last one left.
    void Open();
    /// No more packs will come.
    void Close();

    /// Cuts the bytes into packs. False if it was stopped before all of them were queued.
    bool PushDownloadData(std::string_view bytes, const std::stop_token& stop);
    /// The oldest pack; none once it is closed and empty, or stopped. Give its buffer back.
    std::optional<DownloadPack> GetDownloadData(const std::stop_token& stop);
    void ReleaseBuffer(std::vector<char> buffer);

private:
    /// Needs the lock.
    std::vector<char> GetBuffer();

    const std::size_t _bufferSize;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::vector<std::vector<char>> _bytePool;
    std::queue<DownloadPack> _dataPackQueue;
    bool _isClosed = false;
};

}  // namespace Korvane::ResourceDomain::Core
