/*
 * Queues the bundles that are asked for, downloads them a few at a time and loads those already
 * saved. A request for a bundle that is not marked complete puts its name on the wanted list, from
 * which a refresh or the end of another download starts the transfer. The table maps a name to its
 * handler, and the busy list holds handlers whose transfer has not ended; once neither needs a
 * handler, it can return to the pool. A bundle that fails to load loses its file and its mark and
 * is queued again.
 */
#include "resources/bundles/DefaultContentDownloader.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace Korvane::ResourceDomain::Core {

using Engine::Bundle;
using Engine::Preferences;

namespace {

constexpr int BUFFER_SIZE = 2048;
/// A bundle that has been damaged this often in a row is fetched again only on request.
constexpr int MAX_FAILED_LOADS = 2;
// Used when no extension is recorded for a bundle. It equals what a handler derives from the
// content type application/octet-stream.
constexpr const char* DEFAULT_EXTENSION = ".octet-stream";

/// Where the preference store keeps the extension that a bundle was saved with.
std::string ExtensionKey(const std::string& name) { return name + ":extension"; }

// Each step of the path must be a real name: "maps/town" passes, while "/town", "../town" and
// "maps/", whose last step is empty, are refused.
bool AcceptName(const std::string& name) {
    const auto isStep = [](const std::filesystem::path& step) {
        return !step.empty() && step != "/" && step != "." && step != "..";
    };
    // The bytes are read as unsigned, because UTF-8 bytes above 127 would be negative in a signed
    // char and pass for control characters.
    const bool hasOddByte = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == '\\'; });
    const std::filesystem::path path(name);
    if (path.is_relative() && !path.empty() && !hasOddByte && std::all_of(path.begin(), path.end(), isStep))
        return true;
    Log::Error("\"{}\" cannot be the name of a bundle", name);
    return false;
}

}  // namespace

DefaultContentDownloader::DefaultContentDownloader(int parrallelDownloadCount)
    : Save_Download_Path(Engine::Application::Current().DataFolder() / "DownloadContent/"),
      Parallel_Download_Count(parrallelDownloadCount) {
    std::filesystem::create_directories(Save_Download_Path);
}

void DefaultContentDownloader::Initialization(const std::string& serverAddress, bool isAutoDownload) {
    _serverUrl = serverAddress;
    _isAutoDownload = isAutoDownload;
    if (!_isAutoDownload) return;

    for (int i = 0; i < Parallel_Download_Count && i < std::ssize(_downloadList); ++i) {
        const std::string& name = _downloadList[i];
        if (_downloadTable.contains(name)) continue;
        // The name takes its place even without a network; RefreshContentsDownloadState later
        // finds the handler idle and starts it.
        _downloadTable[name] = PopDownloadHandler();
        if (Engine::Device::IsNetworkReachable()) StartDownload(name);
    }
}

void DefaultContentDownloader::RegisterForCallbacks(Action<std::string> downloadComplete,
                                                    Action<std::string> downloadStop) {
    _onDownloadedComplete.Add(std::move(downloadComplete));
    _onDownloadFailed.Add(std::move(downloadStop));
}

float DefaultContentDownloader::GetDownloadProgress(const std::string& bundleName) const {
    const auto found = _downloadTable.find(bundleName);
    // Without a handler the stored mark is the answer: 1 when complete, 0 after RemoveContext, -1
    // when there is no entry. With one, 512 of 2048 bytes give 0.25.
    if (found == _downloadTable.end()) return static_cast<float>(Preferences::Get().GetInt(bundleName, -1));

    const DownloadHandler& handler = *found->second;
    if (handler.FinalPos() == 0) return 0;
    return static_cast<float>(handler.CurrentPos()) / static_cast<float>(handler.FinalPos());
}

bool DefaultContentDownloader::IsContentExist(const std::string& bundleName) const {
    return Preferences::Get().GetInt(bundleName) > 0;
}

void DefaultContentDownloader::RemoveContext(const std::string& bundleName) {
    // The saved file stays on disk, but the bundle counts as missing, so the next request queues
    // it again.
    Preferences::Get().SetInt(bundleName, 0);
}

bool DefaultContentDownloader::RequestContentAsync(const std::string& bundleName, std::uint32_t crc,
                                                   BundleCallback onRemoteBundleLoadDone) {
    if (!AcceptName(bundleName)) return false;
    if (!IsContentExist(bundleName)) {
        // The callback is not kept, so after false the caller has to ask again once the download
        // is complete.
        _downloadList.push_back(bundleName);
        return false;
    }
    Engine::Forget(LoadBundle(bundleName, crc, std::move(onRemoteBundleLoadDone)));
    return true;
}

Task<> DefaultContentDownloader::LoadBundle(std::string name, std::uint32_t crc, BundleCallback onLoadDone) {
    const Task<Ref<Bundle>> loading = Bundle::LoadAsync(name, SavedFile(name), crc);
    const Ref<Bundle> bundle = co_await loading;
    // Two failures in a row reach MAX_FAILED_LOADS, and CheckForPendingContent then passes the
    // name over; one good load sets the count back to 0.
    _failedLoads[name] = bundle ? 0 : _failedLoads[name] + 1;
    if (!bundle) {
        DeleteSavedFile(name);
        Preferences::Get().DeleteKey(name);
        _downloadList.insert(_downloadList.begin(), name);
    }
    onLoadDone(bundle, name);
}

void DefaultContentDownloader::RefreshContentsDownloadState() {
    if (_downloadList.empty() || !Engine::Device::IsNetworkReachable()) return;

    int budget = Parallel_Download_Count;
    for (const std::string& name : _downloadList) {
        if (budget <= 0) return;
        const auto found = _downloadTable.find(name);
        const bool hasHandler = found != _downloadTable.end();
        // A name with a handler is restarted in either mode once that handler is idle. A name
        // without one needs automatic mode and a free place, and costs no budget when skipped.
        if (!hasHandler && !(_isAutoDownload && HasFreePlace())) continue;
        if (!hasHandler || IsIdle(found->second)) StartDownload(name);
        --budget;
    }
}

void DefaultContentDownloader::ForceDownload(const std::string& bundleName, Action<bool> onStart) {
    if (!AcceptName(bundleName)) {
        onStart(false);
        _onDownloadFailed(bundleName);
        return;
    }
    if (const auto found = _downloadTable.find(bundleName); found != _downloadTable.end()) {
        if (!IsIdle(found->second)) return;
    } else if (DownloadTableCount() > std::max(Parallel_Download_Count, 0)) {
        // A forced download may exceed the limit by one: with 4 places it can be the fifth, and
        // only a table of 5 gives up its oldest. Comparing with at least 0 ensures that the table
        // is not empty here, which StopOldestDownload relies on.
        StopOldestDownload();
    }
    StartDownload(bundleName, std::move(onStart));
}

void DefaultContentDownloader::StopAndClearAll() {
    // The table is emptied first, so a running download no longer finds its handler there when it
    // ends, and returns it to the pool.
    for (const auto& [name, handler] : std::exchange(_downloadTable, {})) handler->StopDownload();
}

void DefaultContentDownloader::StopOldestDownload() {
    const auto oldest =
        std::ranges::min_element(_downloadTable, {}, [](const auto& entry) { return entry.second->StartDate; });
    const Handler handler = std::move(_downloadTable.extract(oldest).mapped());
    handler->StopDownload();
    if (IsIdle(handler)) PushDownloadHandler(handler);  // Otherwise when its download has ended.
}

void DefaultContentDownloader::StartDownload(const std::string& name, Action<bool> onStart) {
    Handler& handler = _downloadTable[name];
    if (!handler) handler = PopDownloadHandler();
    handler->IsAutoReconnect = false;
    Engine::Forget(RunDownload(name, handler, std::move(onStart)));
}

// The name is a copy because callers pass references into _downloadList, whose entry
// SetContentAsComplete erases while this coroutine still needs it.
Task<> DefaultContentDownloader::RunDownload(std::string name, Handler handler, Action<bool> onStart) {
    const Task<> process = handler->StarProcess(_serverUrl + name, Save_Download_Path + name, onStart);
    _busyHandlers.push_back(handler);
    co_await process;
    std::erase(_busyHandlers, handler);

    if (handler->IsComplete()) {
        SetContentAsComplete(name, handler);
        Log::Guard([&] { _onDownloadedComplete(name); });
        CheckForPendingContent();
    } else {
        const auto found = _downloadTable.find(name);
        // A failed download normally keeps its place and handler for the next refresh. Only a
        // handler that was taken out of the table, or replaced there, goes back to the pool.
        if (found == _downloadTable.end() || found->second != handler) PushDownloadHandler(handler);
        _onDownloadFailed(name);
    }
}

void DefaultContentDownloader::SetContentAsComplete(const std::string& name, const Handler& handler) {
    Preferences& preferences = Preferences::Get();
    // This must precede the new extension's storing, because SavedFile builds the old path from
    // the stored one. A bundle that changes from ".zip" to ".bin" would otherwise leave its old
    // file behind.
    if (SavedFile(name) != Save_Download_Path + name + handler->Extension()) DeleteSavedFile(name);
    preferences.SetString(ExtensionKey(name), handler->Extension());
    preferences.SetInt(name, 1);
    Log::Guard([&] { preferences.Save(); });

    std::erase(_downloadList, name);
    _downloadTable.erase(name);
    PushDownloadHandler(handler);
}

void DefaultContentDownloader::CheckForPendingContent() {
    for (const std::string& name : _downloadList) {
        // Checked again for each name, since every start takes up a place.
        if (!_isAutoDownload || !HasFreePlace()) return;
        if (!_downloadTable.contains(name) && _failedLoads[name] < MAX_FAILED_LOADS) StartDownload(name);
    }
}

bool DefaultContentDownloader::IsIdle(const Handler& handler) const {
    return std::ranges::find(_busyHandlers, handler) == _busyHandlers.end();
}

std::filesystem::path DefaultContentDownloader::SavedFile(const std::string& name) const {
    return Save_Download_Path + name + Preferences::Get().GetString(ExtensionKey(name), DEFAULT_EXTENSION);
}

void DefaultContentDownloader::DeleteSavedFile(const std::string& name) const {
    std::error_code alreadyGone;
    remove(SavedFile(name), alreadyGone);
}

DefaultContentDownloader::Handler DefaultContentDownloader::PopDownloadHandler() {
    if (_handlerPool.empty()) return std::make_shared<DownloadHandler>(BUFFER_SIZE);
    Handler handler = std::move(_handlerPool.back());
    _handlerPool.pop_back();
    return handler;
}

void DefaultContentDownloader::PushDownloadHandler(const Handler& handler) {
    // Only an idle handler may come here: the pool hands it out again, and StarProcess throws if
    // its last transfer has not ended.
    handler->Reset();
    _handlerPool.push_back(handler);
}

}  // namespace Korvane::ResourceDomain::Core
