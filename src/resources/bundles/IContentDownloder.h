#pragma once

#include <cstdint>
#include <string>

#include "engine/Prelude.h"
#include "engine/assets/Bundle.h"

namespace Korvane::ResourceDomain::Abstraction {

/// Fetches remote bundles and loads the fetched files. Main thread only; callbacks arrive there too.
class IContentDownloder {
public:
    /// Takes the bundle (null if it could not be loaded) and the name that was asked for.
    using BundleCallback = Action<Ref<Engine::Bundle>, std::string>;

    virtual ~IContentDownloder() = default;

    /// Downloads that are running, stopped or about to start.
    virtual int DownloadTableCount() const = 0;
    /// Restarts stopped downloads and starts waiting ones.
    virtual void RefreshContentsDownloadState() = 0;
    /// From 0 to 1; -1 for a bundle of which nothing is known.
    virtual float GetDownloadProgress(const std::string& bundleName) const = 0;
    /// Starts it now. `onStart` learns whether the server has it, unless it is already running.
    virtual void ForceDownload(const std::string& bundleName, Action<bool> onStart) = 0;
    virtual bool IsContentExist(const std::string& bundleName) const = 0;
    virtual void Initialization(const std::string& serverAddress, bool isAutoDownload) = 0;
    virtual void RegisterForCallbacks(Action<std::string> downloadComplete, Action<std::string> downloadStop) = 0;
    /// True if the bundle is downloaded and will be loaded and passed on, once; otherwise it is queued for download.
    virtual bool RequestContentAsync(const std::string& bundleName, std::uint32_t crc,
                                     BundleCallback onRemoteBundleLoadDone) = 0;
    /// The bundle no longer counts as downloaded.
    virtual void RemoveContext(const std::string& bundleName) = 0;
};

}  // namespace Korvane::ResourceDomain::Abstraction
