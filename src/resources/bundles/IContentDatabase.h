#pragma once

#include <string>
#include <string_view>

#include "engine/Prelude.h"
#include "engine/core/SharedSignal.h"

namespace Korvane::ResourceDomain::Abstraction {

/// Assets from content bundles, with the built-in resources to fall back on.
/// An asset in a bundle goes by its file name in lower case, with its extension: "hero.png".
class IContentDatabase {
public:
    virtual ~IContentDatabase() = default;

    virtual int DownloadingCount() const = 0;
    /// Both pass the bundle's name.
    virtual Engine::SharedSignal<std::string>& OnContentDownloadComplete() = 0;
    virtual Engine::SharedSignal<std::string>& OnContentDownloadFailed() = 0;

    virtual bool IsContentLoaded(std::string_view contentName) const = 0;

    /// Null if there is none or it is no `T`.
    template <class T>
    Ref<T> GetContent(std::string_view contentName) {
        return Cast<T>(LoadContent(contentName, TypeOf<T>()));
    }

    /// The same in a later frame; bundles are searched whatever the case of the name.
    template <class T>
    void GetContentAsync(std::string contentName, Action<Ref<T>> onLoad) {
        LoadContentAsync(std::move(contentName), TypeOf<T>(),
                         {this, [onLoad](const Ref<Object>& asset) { onLoad(asset.As<T>()); }});
    }

    /// From 0 to 1; -1 if nothing is known of the bundle's download.
    virtual float DownloadProgress(const std::string& bundleName) const = 0;
    virtual void ForceStartDownload(const std::string& bundleName, Action<bool> onStart) = 0;
    virtual bool IsBundleDownloaded(const std::string& bundleName) const = 0;

    /// Unloads the whole bundle that holds the asset, or else releases the built-in resource.
    virtual void UnloadContent(std::string_view contentName, bool unloadAllObjects) = 0;
    /// Forgets its download, and unloads it with all that was taken from it.
    virtual void RemoveBundle(const std::string& bundleName) = 0;
    virtual bool IsBundleExist(std::string_view bundleName) const = 0;
    virtual bool IsBundleLoaded(std::string_view bundleName) const = 0;
    /// Calls back with the name once the load has ended, or at once with an empty name if there is no such bundle.
    /// A remote bundle that is not downloaded yet is queued instead, and reported by the two events.
    virtual void LoadBundleAsync(const std::string& bundleName, Action<std::string> onLoadDone) = 0;

private:
    virtual Object* LoadContent(std::string_view contentName, const TypeInfo& type) = 0;
    virtual void LoadContentAsync(std::string contentName, const TypeInfo& type, Action<Ref<Object>> onLoad) = 0;
};

}  // namespace Korvane::ResourceDomain::Abstraction
