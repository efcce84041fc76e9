/*
 * Lists the content bundles, loads them and serves assets from them, with the built-in resources
 * as fallback. LoadContentBundles fills the bundle table from a manifest, and LoadBundleItem then
 * loads an entry from disk or asks the downloader for it. Both ways end in StoreBundle, which
 * records the bundle and indexes its assets by file name, and BundleOf reads that index for the
 * lookups. The downloader is optional, so calls to it are guarded by a null check.
 */
#include <charconv>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Then.h"
#include "engine/platform/Preferences.h"
#include "resources/database/ResourceSystem.h"

namespace Korvane::ResourceDomain::Core {

using Abstraction::EBundleType;
using Data::BundleItem;
using Engine::Bundle;
using Engine::Resources;

namespace {

constexpr std::string_view BUNDLE_FOLDER = "android";
constexpr std::string_view MANIFEST_BUNDLE = "Android";
constexpr std::string_view CRC_LABEL = "CRC: ";

}  // namespace

int ResourceSystem::DownloadingCount() const {
    return _downloadContent != nullptr ? _downloadContent->DownloadTableCount() : 0;
}

float ResourceSystem::DownloadProgress(const std::string& bundleName) const {
    return _downloadContent != nullptr ? _downloadContent->GetDownloadProgress(bundleName) : -1;
}

void ResourceSystem::ForceStartDownload(const std::string& bundleName, Action<bool> onStart) {
    if (_downloadContent != nullptr) _downloadContent->ForceDownload(bundleName, std::move(onStart));
}

bool ResourceSystem::IsBundleDownloaded(const std::string& bundleName) const {
    return _downloadContent != nullptr && _downloadContent->IsContentExist(bundleName);
}

void ResourceSystem::DownloadStateCheck() {
    if (_downloadContent != nullptr) _downloadContent->RefreshContentsDownloadState();
}

bool ResourceSystem::IsContentLoaded(std::string_view contentName) const {
    return BundleOf(contentName) != nullptr || _objectCollectionTable.contains(contentName);
}

Object* ResourceSystem::LoadContent(std::string_view contentName, const TypeInfo& type) {
    const Ref<Bundle> bundle = BundleOf(contentName);
    // A null from the bundle falls through to the built-in resources, just as a name that is in no
    // bundle does.
    Object* bundled = bundle ? bundle->LoadAsset(contentName, type) : nullptr;
    return bundled != nullptr ? bundled : Resources::Load(contentName, type);
}

void ResourceSystem::LoadContentAsync(std::string contentName, const TypeInfo& type, Action<Ref<Object>> onLoad) {
    // Only the index lookup uses the key; the load gets the name as it was passed. The source is
    // chosen once here, so a null from the bundle is not tried again in the built-in resources.
    const Ref<Bundle> bundle = BundleOf(Bundle::KeyOf(contentName));
    Engine::Forget(Engine::Then(
        bundle ? Bundle::LoadAssetAsync(bundle, contentName, type) : Resources::LoadAsync(contentName, type),
        std::move(onLoad)));
}

void ResourceSystem::UnloadContent(std::string_view contentName, bool unloadAllObjects) {
    const Ref<Bundle> bundle = BundleOf(Bundle::KeyOf(contentName));
    bundle ? bundle->Unload(unloadAllObjects) : Resources::Release(contentName);
}

void ResourceSystem::RemoveBundle(const std::string& bundleName) {
    if (_downloadContent != nullptr) _downloadContent->RemoveContext(bundleName);
    // The check also protects at(), which would throw for a name that is not in the table.
    if (IsBundleLoaded(bundleName)) _bundlesTable.at(bundleName).Bundle->Unload(true);
}

bool ResourceSystem::IsBundleLoaded(std::string_view bundleName) const {
    const auto found = _bundlesTable.find(bundleName);
    return found != _bundlesTable.end() && found->second.IsBundleLoad();
}

void ResourceSystem::LoadBundleAsync(const std::string& bundleName, Action<std::string> onLoadDone) {
    const auto found = _bundlesTable.find(bundleName);
    if (found == _bundlesTable.end()) {
        onLoadDone({});
    } else if (found->second.IsBundleLoad()) {
        onLoadDone(bundleName);
    } else {
        LoadBundleItem(bundleName, found->second, std::move(onLoadDone));
    }
}

void ResourceSystem::LoadContentBundles() {
    // Registered before the early returns below, so downloads are reported even where there is no
    // manifest.
    if (_downloadContent != nullptr) {
        _downloadContent->RegisterForCallbacks({this, &ResourceSystem::DownloadComplete},
                                               {this, &ResourceSystem::DownloadStop});
    }

    const std::filesystem::path folder = Engine::Application::Current().ContentFolder() / BUNDLE_FOLDER;
    if (!is_regular_file(folder / MANIFEST_BUNDLE)) return;
    std::vector<std::string> names;
    if (!Log::Guard([&] { names = Bundle::ReadManifest(folder / MANIFEST_BUNDLE); })) return;

    for (const std::string& name : names) {
        // A listed bundle "hero" is local if the file "hero" lies in the folder. Otherwise it is
        // remote, with an empty path and the checksum from "hero.manifest". A name listed twice
        // keeps its first entry.
        if (is_regular_file(folder / name)) {
            _bundlesTable.try_emplace(name, EBundleType::Local, folder / name, 0);
        } else {
            _bundlesTable.try_emplace(name, EBundleType::Remote, "",
                                      RetrieveCrcFromManifest(folder / (name + ".manifest")));
        }
    }

    if (!_resourceConfig->IsPreloadBundles()) return;
    // Runs after the whole table is filled, because StoreBundle looks the entry up by name when a
    // load ends. The loop above entered every name, so at() finds each one.
    for (const std::string& name : names) LoadBundleItem(name, _bundlesTable.at(name), nullptr);
    Log::Guard([] { Engine::Preferences::Get().Save(); });
}

// Gives 0 if the file does not exist. Otherwise the second line must hold the number: "CRC: 1234"
// with a trailing carriage return is trimmed, loses its first five characters and yields 1234.
std::uint32_t ResourceSystem::RetrieveCrcFromManifest(const std::filesystem::path& fullPath) {
    if (!exists(fullPath)) return 0;
    std::istringstream text(Engine::Files::Read(fullPath));
    std::string line;
    std::getline(text, line);
    if (!std::getline(text, line)) line.clear();
    // For a blank line find_last_not_of gives npos, and adding 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(" \t\r") + 1).erase(0, CRC_LABEL.size());

    std::uint32_t crc = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), crc);
    // Refuses an empty text, anything after the digits, as in "12ab", and a number that does not
    // fit in 32 bits, such as 4294967296.
    if (error != std::errc() || end != line.data() + line.size()) {
        throw Engine::ContentError(fullPath.string() + ": expected \"CRC: \" and a number on the second line");
    }
    return crc;
}

void ResourceSystem::LoadBundleItem(const std::string& name, const BundleItem& item, Action<std::string> onLoadDone) {
    if (item.BundleType == EBundleType::Local) {
        ++_counter;
        Engine::Forget(LoadLocalBundle(name, item.Path, std::move(onLoadDone)));
    } else if (_downloadContent != nullptr) {
        // The bundle is stored before onLoadDone is called, so the caller finds its assets already
        // indexed.
        const auto onLoad = [this, onLoadDone](const Ref<Bundle>& bundle, const std::string& bundleName) {
            --_counter;
            OnRemoteBundleLoadDone(bundle, bundleName);
            onLoadDone(bundleName);
        };
        // Only a true result promises the callback that lowers the counter again. On false the
        // bundle is queued and this onLoadDone is dropped; DownloadComplete starts the load later
        // without one.
        if (_downloadContent->RequestContentAsync(name, item.CRC, {this, onLoad})) ++_counter;
    }
}

// Name and path are taken by value because the coroutine still needs them after it is suspended,
// when the caller's own strings may be gone.
Task<> ResourceSystem::LoadLocalBundle(std::string name, std::filesystem::path path, Action<std::string> onLoadDone) {
    const Task<Ref<Bundle>> loading = Bundle::LoadAsync(name, std::move(path), 0);
    AssetLocalBundleLoadDone(co_await loading);
    onLoadDone(name);
}

void ResourceSystem::AssetLocalBundleLoadDone(Ref<Bundle> bundle) {
    // Lowered for a null bundle too, since the load has ended either way.
    --_counter;
    if (bundle) StoreBundle(bundle, bundle->Name());
}

void ResourceSystem::OnRemoteBundleLoadDone(Ref<Bundle> bundle, const std::string& bundleName) {
    if (bundle) Log::Info(bundle->Name());
    Log::Info(bundleName);
    if (StoreBundle(bundle, bundleName)) {
        _onContentDownloadComplete(bundleName);
    } else {
        // The download is forgotten before the failure is announced, so a listener that asks again
        // finds the bundle no longer counted as downloaded.
        RemoveBundle(bundleName);
        _onContentDownloadFailed(bundleName);
    }
}

bool ResourceSystem::StoreBundle(Ref<Bundle> bundle, std::string_view bundleName) {
    const auto found = _bundlesTable.find(bundleName);
    if (!bundle || found == _bundlesTable.end()) return false;

    BundleItem& item = found->second;
    // The overlapping load still counts as a success, as the bundle is there. The comparison keeps
    // the stored bundle from being unloaded when both loads produced the same one.
    if (item.IsBundleLoad()) {
        // Two loads overlapped: the first one stays.
        if (item.Bundle != bundle) bundle->Unload(false);
        return true;
    }
    item.Bundle = bundle;
    // The key is what follows the last slash: "assets/ui/hero.png" gives "hero.png". Without a
    // slash, npos plus 1 wraps to 0 and the whole path is the key. The index stores pointers to
    // table entries, so an entry must keep its address while the index refers to it.
    for (const std::string& path : bundle->AssetPaths()) {
        // Of two bundles that hold the same name, the one that is already loaded keeps it.
        BundleItem*& holder = _bundleAssetTable[path.substr(path.rfind('/') + 1)];
        if (holder == nullptr || !holder->IsBundleLoad()) holder = &item;
    }
    return true;
}

Ref<Bundle> ResourceSystem::BundleOf(std::string_view contentName) const {
    const auto found = _bundleAssetTable.find(contentName);
    return found != _bundleAssetTable.end() ? found->second->Bundle : nullptr;
}

void ResourceSystem::DownloadComplete(const std::string& bundleName) {
    const auto found = _bundlesTable.find(bundleName);
    // The file has arrived, so the downloader can now take the request that it queued before. The
    // completion event follows only once the bundle is loaded and stored.
    if (found != _bundlesTable.end()) LoadBundleItem(bundleName, found->second, nullptr);
}

void ResourceSystem::DownloadStop(const std::string& bundleName) { _onContentDownloadFailed(bundleName); }

}  // namespace Korvane::ResourceDomain::Core
