#pragma once

#include <map>
#include <set>

#include "storage/IStorage.h"
#include "storage/IStorageConfig.h"
#include "storage/IStorageOperation.h"
#include "storage/SaveSchedule.h"
#include "storage/records/IPersistDataHandler.h"

namespace Korvane::StorageDomain::Core {

/// A storage in the engine's preferences, all on the calling thread: a model is handed over before its request returns,
/// and there are no task forms. Of single values it keeps integers, floats and texts. A failed save is told to the
/// listeners and then thrown.
class PreferenceStorageSystem final : public Object,
                                      public Abstraction::IStorage,
                                      public Abstraction::IStorageOperation {
public:
    /// Stands before a model's name in its preference key.
    static constexpr std::string_view FILE_ROOT = "STSYS";

    static void Describe(TypeBuilder<PreferenceStorageSystem>& type);

    PreferenceStorageSystem(Abstraction::IPersistDataHandler& persistStorage,
                            const Abstraction::IStorageConfig& storageConfig)
        : _persistStorage(&persistStorage), _storageConfig(&storageConfig) {}

    std::string StorageRoot() const override { return {}; }
    Task<> WaitForLoading() override { return Engine::CompletedTask(); }

    Abstraction::ErrorSignal& LogErrorListener() override { return _logErrorListener; }
    /// Both empty the whole preference store.
    void DeletePersistStorage(const std::string& storageName) override;
    bool ChangePersistStorage(bool isDeleteOldFiles) override;
    Task<> ReloadStorage(Action<> onDone) override;
    void StorageUpdate(float deltaTime) override;
    void ForceSave() override;
    bool IsSaveFailing() const override { return !_failingModels.empty(); }
    /// Its saves go to the preferences, in memory.
    bool IsShortOfSpace() const override { return false; }

private:
    using IStorageItem = Abstraction::IStorageItem;
    using StorageValue = Abstraction::StorageValue;

    void LoadModel(const ModelRequest& request, ModelReceiver onLoad) override;
    std::any LoadModelAsTask(const ModelRequest& request, const ModelPromise& promise) override;
    StorageValue ReadValue(const std::string& key, const StorageValue& fallback) override;
    void WriteValue(const std::string& key, const StorageValue& value) override;
    void EraseValue(const std::string& key, const StorageValue& kind) override;

    IStorageItem& ReadModel(const ModelRequest& request);
    bool WriteModel(IStorageItem& model);
    void ThrowSaveError();

    Abstraction::IPersistDataHandler* _persistStorage;
    const Abstraction::IStorageConfig* _storageConfig;
    Abstraction::ErrorSignal _logErrorListener;
    SaveSchedule _schedule{{this, &PreferenceStorageSystem::WriteModel}};
    std::map<std::string, IStorageItem*> _itemsTable;
    std::exception_ptr _saveError;         ///< Held back until the other models have had their turn.
    std::set<std::string> _failingModels;  ///< Those whose last write failed.
};

}  // namespace Korvane::StorageDomain::Core
