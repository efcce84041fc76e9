#pragma once

#include <map>
#include <optional>
#include <string>

#include "resources/bundles/BundleItem.h"
#include "resources/bundles/IContentDatabase.h"
#include "resources/bundles/IContentDownloder.h"
#include "resources/database/IRemoteDataHandler.h"
#include "resources/database/IResourceConfig.h"
#include "resources/database/IResourceLoader.h"
#include "resources/database/ISpriteDatabase.h"
#include "resources/database/IVariableDatabase.h"

namespace Korvane::ResourceDomain::Core {

/// Serves by name what "ResourceData" lists and what the content bundles hold.
/// The members that concern bundles are in bundles/ResourceSystemBundles.cpp.
class ResourceSystem final : public Object,
                             public Abstraction::IVariableDatabase,
                             public Abstraction::ISpriteDatabase,
                             public Abstraction::IContentDatabase {
public:
    static void Describe(TypeBuilder<ResourceSystem>& type);

    /// Any of the pointers may be null.
    ResourceSystem(Abstraction::IRemoteDataHandler* remoteDataHandler,
                   Abstraction::IContentDownloder* downloadContentHandler, Abstraction::IResourceConfig& resourceConfig,
                   Abstraction::IResourceLoader* resourceLoader);

    /// Fails if the built-in data, or anything else in the built-in resources, is there but damaged.
    Task<> WaitForLoading();
    Routine WaitForLoadingRoutine();
    bool IsLoad() const { return _counter <= 0; }

    Ref<Engine::Sprite> GetSpriteFromCollection(std::string_view key, int index) const override;
    int SpriteCollectionItemCount(std::string_view key) const override;
    Ref<Engine::Sprite> GetPersistSprite(std::string_view key) const override;
    Ref<Abstraction::ISpriteCollection> FindSpriteCollection(std::string_view key) const override;

    int DownloadingCount() const override;
    Engine::SharedSignal<std::string>& OnContentDownloadComplete() override { return _onContentDownloadComplete; }
    Engine::SharedSignal<std::string>& OnContentDownloadFailed() override { return _onContentDownloadFailed; }
    bool IsContentLoaded(std::string_view contentName) const override;
    float DownloadProgress(const std::string& bundleName) const override;
    void ForceStartDownload(const std::string& bundleName, Action<bool> onStart) override;
    bool IsBundleDownloaded(const std::string& bundleName) const override;
    void UnloadContent(std::string_view contentName, bool unloadAllObjects) override;
    void RemoveBundle(const std::string& bundleName) override;
    bool IsBundleExist(std::string_view bundleName) const override { return _bundlesTable.contains(bundleName); }
    bool IsBundleLoaded(std::string_view bundleName) const override;
    void LoadBundleAsync(const std::string& bundleName, Action<std::string> onLoadDone) override;
    /// Has the downloader restart what stopped and start what waits.
    void DownloadStateCheck();

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Object* FindDataObject(std::string_view key) const override;
    std::optional<Abstraction::VariableValue> FindVariable(std::string_view variableKey) const override;
    Object* LoadContent(std::string_view contentName, const TypeInfo& type) override;
    void LoadContentAsync(std::string contentName, const TypeInfo& type, Action<Ref<Object>> onLoad) override;

    void OnPersistDataLoad(Ref<Data::ResourceData> data);
    void OnPersistDataRefused(const std::string& refusal) { _refusal = refusal; }
    void FillTables(const Data::ResourceData& data);
    /// Throws the `ContentError` of the first built-in resource that is damaged.
    static void CheckBuiltInResources();
    int Shift() const;
    const Abstraction::ISpriteCollection* RequireSpriteCollection(std::string_view key) const;

    void LoadContentBundles();
    static std::uint32_t RetrieveCrcFromManifest(const std::filesystem::path& fullPath);
    void LoadBundleItem(const std::string& name, const Data::BundleItem& item, Action<std::string> onLoadDone);
    Task<> LoadLocalBundle(std::string name, std::filesystem::path path, Action<std::string> onLoadDone);
    void AssetLocalBundleLoadDone(Ref<Engine::Bundle> bundle);
    void OnRemoteBundleLoadDone(Ref<Engine::Bundle> bundle, const std::string& bundleName);
    /// False if there is no bundle, or the table has no place for it.
    bool StoreBundle(Ref<Engine::Bundle> bundle, std::string_view bundleName);
    /// The loaded bundle that holds the asset, or null.
    Ref<Engine::Bundle> BundleOf(std::string_view contentName) const;
    void DownloadComplete(const std::string& bundleName);
    void DownloadStop(const std::string& bundleName);

    Abstraction::IResourceConfig* _resourceConfig;
    Abstraction::IContentDownloder* _downloadContent;
    Abstraction::IRemoteDataHandler* _remoteData;
    Table<Data::BundleItem> _bundlesTable;
    Table<Data::BundleItem*> _bundleAssetTable;
    Table<Ref<Object>> _objectCollectionTable;
    Abstraction::VariableTable _variableTable;
    Table<Ref<Engine::Sprite>> _persistSpriteTable;
    int _counter = 0;                     ///< Loads that have started and not ended.
    std::optional<std::string> _refusal;  ///< Why the built-in data was refused, if it was.
    Engine::SharedSignal<std::string> _onContentDownloadComplete;
    Engine::SharedSignal<std::string> _onContentDownloadFailed;
};

}  // namespace Korvane::ResourceDomain::Core
