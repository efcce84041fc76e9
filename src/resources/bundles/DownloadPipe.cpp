/*
 * Hands downloaded bytes from one thread to another through a bounded queue of packs, guarded by
 * one mutex and one condition variable. Pushing fills buffers from a pool, getting moves a pack
 * out with its buffer, and releasing puts that buffer back. The closed flag stays set until Open
 * clears it, so Open comes before the next transfer.
 */
#include "resources/bundles/DownloadPipe.h"

#include <stdexcept>

namespace Korvane::ResourceDomain::Core {

namespace {

constexpr std::size_t FIRST_BUFFERS = 5;

}  // namespace

DownloadPipe::DownloadPipe(int bufferSize) : _bufferSize(bufferSize) {
    // With a size of 0 no byte would ever be copied, and PushDownloadData would never get through
    // its input.
    if (bufferSize < 1) throw std::invalid_argument("A download buffer needs a size");
    _bytePool.assign(FIRST_BUFFERS, std::vector<char>(_bufferSize));
}

void DownloadPipe::Open() {
    const std::scoped_lock lock(_mutex);
    for (; !_dataPackQueue.empty(); _dataPackQueue.pop()) _bytePool.push_back(std::move(_dataPackQueue.front().Data));
    _isClosed = false;
}

void DownloadPipe::Close() {
    const std::scoped_lock lock(_mutex);
    _isClosed = true;
    _changed.notify_all();
}

bool DownloadPipe::PushDownloadData(std::string_view bytes, const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (!bytes.empty()) {
        _changed.wait(lock, stop, [this] { return _dataPackQueue.size() < MAX_PACKS; });
        if (stop.stop_requested()) return false;

        std::vector<char> buffer = GetBuffer();
        // With buffers of 4 bytes, 10 bytes become packs of 4, 4 and 2. A reused buffer keeps old
        // bytes behind the new ones, so only DataLength tells how much counts.
        const std::size_t length = bytes.copy(buffer.data(), buffer.size());
        bytes.remove_prefix(length);
        _dataPackQueue.push({std::move(buffer), static_cast<int>(length)});
        _changed.notify_all();
    }
    return true;
}

std::optional<DownloadPack> DownloadPipe::GetDownloadData(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, stop, [this] { return _isClosed || !_dataPackQueue.empty(); });
    if (stop.stop_requested() || _dataPackQueue.empty()) return std::nullopt;

    DownloadPack pack = std::move(_dataPackQueue.front());
    _dataPackQueue.pop();
    _changed.notify_all();
    return pack;
}

void DownloadPipe::ReleaseBuffer(std::vector<char> buffer) {
    const std::scoped_lock lock(_mutex);
    _bytePool.push_back(std::move(buffer));
}

std::vector<char> DownloadPipe::GetBuffer() {
    if (_bytePool.empty()) return std::vector<char>(_bufferSize);
    std::vector<char> buffer = std::move(_bytePool.back());
    _bytePool.pop_back();
    return buffer;
}

}  // namespace Korvane::ResourceDomain::Core
