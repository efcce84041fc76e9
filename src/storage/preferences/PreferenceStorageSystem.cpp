/*
 * Loads and saves models and single values through the engine's preferences. LoadModel answers
 * from _itemsTable or lets ReadModel fetch the model through the persist handler and register it
 * with _schedule, which is given WriteModel as its way to save. Single values skip handler and
 * schedule and go straight to Preferences. A write that fails is caught in WriteModel, kept in
 * _saveError, and thrown by StorageUpdate or ForceSave once the schedule has returned.
 */
#include "storage/preferences/PreferenceStorageSystem.h"

#include "engine/platform/Preferences.h"
#include "storage/SaveModel.h"
#include "storage/preferences/PreferencePersistStorage.h"

namespace Korvane::StorageDomain::Core {

namespace {

using Abstraction::IStorageItem;
using Abstraction::StorageValue;
using Engine::Preferences;

// For the name "Player" the key is "STSYSPlayer". ReadModel builds it from dataName and WriteModel
// from ModelName(), so the two names must agree for a saved model to be found again.
std::string KeyOf(const std::string& modelName) { return std::string(PreferenceStorageSystem::FILE_ROOT) + modelName; }

}  // namespace

void PreferenceStorageSystem::Describe(TypeBuilder<PreferenceStorageSystem>& type) {
    type.Constructor<Abstraction::IPersistDataHandler&, Abstraction::IStorageConfig&>();
}

void PreferenceStorageSystem::LoadModel(const ModelRequest& request, ModelReceiver onLoad) {
    if (request.dataName.empty()) {
        throw std::invalid_argument("The null or empty value input for dataName of type:" + request.type->FullName);
    }
    // The first request for a name settles the object; later ones get that same instance, and
    // their type and isEncrypt are not looked at.
    const auto known = _itemsTable.find(request.dataName);
    onLoad(known != _itemsTable.end() ? *known->second : ReadModel(request));
}

std::any PreferenceStorageSystem::LoadModelAsTask(const ModelRequest&, const ModelPromise&) {
    throw NotSupportedError();
}

IStorageItem& PreferenceStorageSystem::ReadModel(const ModelRequest& request) {
    const std::string path = KeyOf(request.dataName);
    const std::string key = _storageConfig->Key();
    const std::shared_ptr<Object> found =
        request.isEncrypt
            ? _persistStorage->LoadEncryptedData(Encoding::Utf8, path, key, _storageConfig->IV(), *request.type)
            : _persistStorage->LoadData(path, key, *request.type);

    // Loading comes first, so if it throws, neither schedule nor table has an entry and the next
    // request reads again.
    IStorageItem& model = _schedule.Add(found ? found : request.type->Create());
    // A bare pointer, so the model must stay at its address for as long as the table lists it.
    _itemsTable[request.dataName] = &model;
    if (!found) model.Initialization();
    return model;
}

StorageValue PreferenceStorageSystem::ReadValue(const std::string& key, const StorageValue& fallback) {
    const Preferences& store = Preferences::Get();
    if (const auto* number = std::get_if<std::int16_t>(&fallback)) {
        const int stored = store.GetInt(key, *number);
        // The store keeps a plain int, so 32767 comes back as it is, while 32768 throws instead of
        // wrapping to -32768.
        if (!std::in_range<std::int16_t>(stored)) throw std::overflow_error(key + " does not fit 16 bits");
        return static_cast<std::int16_t>(stored);
    }
    if (const auto* number = std::get_if<int>(&fallback)) return store.GetInt(key, *number);
    if (const auto* number = std::get_if<float>(&fallback)) return store.GetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&fallback)) return store.GetString(key, *text);
    return fallback;
}

void PreferenceStorageSystem::WriteValue(const std::string& key, const StorageValue& value) {
    Preferences& store = Preferences::Get();
    if (const auto* number = std::get_if<std::int16_t>(&value)) store.SetInt(key, *number);
    if (const auto* number = std::get_if<int>(&value)) store.SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

void PreferenceStorageSystem::EraseValue(const std::string& key, const StorageValue&) {
    Preferences::Get().DeleteKey(key);
}

// The name is ignored. Models already loaded stay in _itemsTable, so LoadModel goes on handing
// them out.
void PreferenceStorageSystem::DeletePersistStorage(const std::string&) { Preferences::Get().DeleteAll(); }

bool PreferenceStorageSystem::ChangePersistStorage(bool) {
    Preferences::Get().DeleteAll();
    return true;
}

Task<> PreferenceStorageSystem::ReloadStorage(Action<> onDone) {
    onDone();
    return Engine::CompletedTask();
}

void PreferenceStorageSystem::StorageUpdate(float deltaTime) {
    if (_schedule.IsPassDue(deltaTime, _storageConfig->SavingInterval())) _schedule.ContinuePass();
    ThrowSaveError();
}

void PreferenceStorageSystem::ForceSave() {
    _schedule.SaveStorageItemFiles();
    ThrowSaveError();
}

bool PreferenceStorageSystem::WriteModel(IStorageItem& model) {
    try {
        SaveModel(*_persistStorage, *_storageConfig, model, KeyOf(model.ModelName()));
        _failingModels.erase(model.ModelName());
        return true;
    } catch (const std::exception& error) {
        _failingModels.insert(model.ModelName());
        // The first error is the one thrown; later ones until then reach just the listener.
        if (!_saveError) _saveError = std::current_exception();
        _logErrorListener(SaveErrorText(error));
        return false;
    }
}

void PreferenceStorageSystem::ThrowSaveError() {
    // Cleared before the throw, so one failure is thrown once.
    if (_saveError) std::rethrow_exception(std::exchange(_saveError, nullptr));
}

}  // namespace Korvane::StorageDomain::Core
