#pragma once

#include <map>
#include <memory>
#include <vector>

#include "resources/bundles/DownloadHandler.h"
#include "resources/bundles/IContentDownloder.h"

namespace Korvane::ResourceDomain::Core {

/// Fetches bundles into "DownloadContent" in the data folder, a few at a time. The preference store remembers which
/// are complete, under their names. A name that would lead out of the folder is refused with an error line.
class DefaultContentDownloader final : public Object, public Abstraction::IContentDownloder {
public:
    explicit DefaultContentDownloader(int parrallelDownloadCount = 4);
    ~DefaultContentDownloader() override { StopAndClearAll(); }

    int DownloadTableCount() const override { return static_cast<int>(_downloadTable.size()); }
    void RefreshContentsDownloadState() override;
    float GetDownloadProgress(const std::string& bundleName) const override;
    void ForceDownload(const std::string& bundleName, Action<bool> onStart) override;
    bool IsContentExist(const std::string& bundleName) const override;
    void Initialization(const std::string& serverAddress, bool isAutoDownload) override;
    void RegisterForCallbacks(Action<std::string> downloadComplete, Action<std::string> downloadStop) override;
    bool RequestContentAsync(const std::string& bundleName, std::uint32_t crc,
                             BundleCallback onRemoteBundleLoadDone) override;
    void RemoveContext(const std::string& bundleName) override;

    bool IsBundleComplete(const std::string& bundleName) const { return IsContentExist(bundleName); }
    void StopAndClearAll();

private:
    /// Shared by the table and the running download, which ends only some frames after a stop.
    using Handler = std::shared_ptr<DownloadHandler>;

    /// A handler that has stopped is not idle until its transfer has ended and its end has been reported.
    bool IsIdle(const Handler& handler) const;

    Task<> LoadBundle(std::string name, std::uint32_t crc, BundleCallback onLoadDone);
    void StartDownload(const std::string& name, Action<bool> onStart = nullptr);
    Task<> RunDownload(std::string name, Handler handler, Action<bool> onStart);
    void SetContentAsComplete(const std::string& name, const Handler& handler);
    void CheckForPendingContent();
    void StopOldestDownload();
    bool HasFreePlace() const { return DownloadTableCount() < Parallel_Download_Count; }
    std::filesystem::path SavedFile(const std::string& name) const;
    void DeleteSavedFile(const std::string& name) const;

    Handler PopDownloadHandler();
    void PushDownloadHandler(const Handler& handler);

    const std::string Save_Download_Path;  ///< Ends in "/".
    const int Parallel_Download_Count;
    std::string _serverUrl;
    Signal<std::string> _onDownloadedComplete;
    Signal<std::string> _onDownloadFailed;
    std::map<std::string, Handler> _downloadTable;
    std::vector<std::string> _downloadList;  ///< Asked for and not complete.
    std::map<std::string, int> _failedLoads;
    std::vector<Handler> _handlerPool;
    std::vector<Handler> _busyHandlers;
    bool _isAutoDownload = false;
};

}  // namespace Korvane::ResourceDomain::Core
