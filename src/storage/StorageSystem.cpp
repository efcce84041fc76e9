#include "storage/StorageSystem.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "storage/SaveModel.h"
#include "storage/data/DefaultDataModel.h"

namespace Korvane::StorageDomain::Core {

using Abstraction::IPersistDataHandler;
using Abstraction::IStorageConfig;
using Abstraction::IStorageItem;
using Abstraction::StorageValue;

void StorageSystem::Describe(TypeBuilder<StorageSystem>& type) {
    type.Constructor<IPersistDataHandler&, IStorageConfig&>();
}

StorageSystem::StorageSystem(IPersistDataHandler& fileHandler, const IStorageConfig& storageConfig)
    : _fileHandler(&fileHandler),
      _storageConfig(&storageConfig),
      _folder(storageConfig.StorageDataPath(), storageConfig.PersistStorageName()) {
    // A folder that cannot be made is no reason not to play: each save tries again.
    Log::Guard([this] { _folder.Create(); });
    const Task<StorageDatabase> read = ReadDatabaseFiles();
    _handOvers.Add(read, [this, read] { InstallDatabase(read); });
}

void StorageSystem::LoadModel(const ModelRequest& request, ModelReceiver onLoad) {
    if (request.dataName == DATABASE_FILE_NAME) throw Engine::InvalidCastError(request.dataName + " is not a model");
    const auto known = _loadingTable.find(request.dataName);
    if (known == _loadingTable.end()) return HandleNewLoading(request, {.deliver = std::move(onLoad)});

    const Loading& loading = known->second;
    if (loading.model != nullptr) return onLoad(*loading.model);
    _handOvers.Add(Engine::CompletedTask(), [&loading, onLoad] {
        if (loading.model == nullptr) throw Engine::NullReferenceError("The model could not be made");
        onLoad(*loading.model);
    });
}

std::any StorageSystem::LoadModelAsTask(const ModelRequest& request, const ModelPromise& promise) {
    if (request.dataName == DATABASE_FILE_NAME) return {};
    if (!_loadingTable.contains(request.dataName)) HandleNewLoading(request, promise);
    return _loadingTable[request.dataName].task;
}

void StorageSystem::HandleNewLoading(const ModelRequest& request, const ModelPromise& promise) {
    const ModelRead read = StartRead(request);
    _loadingTable[request.dataName].task = promise.task;
    _handOvers.Add(read, [this, request, promise, read] {
        try {
            promise.deliver(FetchLoadingData(request, read));
        } catch (const std::exception&) {
            if (promise.fail) promise.fail(std::current_exception());
            throw;
        }
    });
}

StorageSystem::ModelRead StorageSystem::StartRead(const ModelRequest& request) {
    const std::string path = _folder.PathOf(request.dataName);
    const std::string key = _storageConfig->Key();
    if (!request.isEncrypt) return _fileHandler->LoadDataAsync(path, key, *request.type);
    return _fileHandler->LoadEncrypteDataAsync(Encoding::Utf8, path, key, _storageConfig->IV(), *request.type);
}

IStorageItem& StorageSystem::FetchLoadingData(const ModelRequest& request, const ModelRead& read) {
    std::shared_ptr<Object> found;
    try {
        found = read.Result();
    } catch (const std::exception& error) {
        ReportUnreadable(request.dataName, error);
    }
    if (!found) _folder.Reject(request.dataName);

    IStorageItem& model = _schedule.Add(found ? found : request.type->Create());
    if (!found || model.IsInvalid()) model.Initialization();
    _loadingTable[request.dataName].model = &model;
    return model;
}

void StorageSystem::ReportUnreadable(std::string_view fileName, const std::exception& error) const {
    Log::Error("{} cannot be read, and starts afresh: {}", _folder.PathOf(fileName), error.what());
}

StorageValue StorageSystem::ReadValue(const std::string& key, const StorageValue& fallback) {
    if (const StorageValue* value = Database().Find(key, fallback)) return *value;
    WriteValue(key, fallback);
    return fallback;
}

void StorageSystem::WriteValue(const std::string& key, const StorageValue& value) {
    Database().Set(key, value);
    _isDataChange = true;
}

void StorageSystem::EraseValue(const std::string& key, const StorageValue& kind) {
    if (Database().Erase(key, kind)) _isDataChange = true;
}

StorageDatabase& StorageSystem::Database() {
    if (!_databaseTable) throw Engine::NullReferenceError("The database has not been read yet");
    return *_databaseTable;
}

Task<StorageDatabase> StorageSystem::ReadDatabaseFiles() const {
    return Engine::Jobs::Run([path = _folder.PathOf(DATABASE_FILE_NAME)] {
        if (std::filesystem::exists(path)) return StorageDatabase::Parse(Engine::Files::Read(path));
        // A missing file reads as an empty one, so it does not matter here if it cannot be made.
        const std::ofstream created(path, std::ios::app);
        return StorageDatabase();
    });
}

void StorageSystem::InstallDatabase(const Task<StorageDatabase>& read) {
    try {
        _databaseTable = read.Result();
    } catch (const std::exception& error) {
        ReportUnreadable(DATABASE_FILE_NAME, error);
        _folder.Reject(DATABASE_FILE_NAME);
        _databaseTable.emplace();
    }
}

void StorageSystem::StorageUpdate(float deltaTime) {
    if (!_schedule.IsPassDue(deltaTime, _storageConfig->SavingInterval())) return;

    Task<> databaseWrite;
    if (_isDataChange && !_hasDatabaseFailedInPass) {
        _hasDatabaseFailedInPass = !Attempt([&] { databaseWrite = Engine::Jobs::Run(BeginDatabaseWrite()); });
    }
    const bool goesOn = _schedule.ContinuePass();
    if (databaseWrite) _hasDatabaseFailedInPass = !Attempt([&] { databaseWrite.Result(); });

    if (_hasDatabaseFailedInPass) _isDataChange = true;
    if (!goesOn) _hasDatabaseFailedInPass = false;
}

void StorageSystem::ForceSave() {
    if (_isDataChange && !Attempt([this] { BeginDatabaseWrite()(); })) _isDataChange = true;
    _schedule.WriteAllChanged();
}

std::function<void()> StorageSystem::BeginDatabaseWrite() {
    _isDataChange = false;
    return [path = _folder.PrepareToWrite(DATABASE_FILE_NAME), text = Database().ToText()] {
        Engine::Files::WriteAtomically(path, text);
    };
}

bool StorageSystem::WriteModel(IStorageItem& model) {
    return Attempt(
        [&] { SaveModel(*_fileHandler, *_storageConfig, model, _folder.PrepareToWrite(model.ModelName())); });
}

bool StorageSystem::Attempt(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        Log::Guard([&] { _logErrorListener(SaveErrorText(error)); });
        return false;
    }
}

void StorageSystem::DeletePersistStorage(const std::string& storageName) {
    SaveFolder(_storageConfig->StorageDataPath(), storageName).Delete();
}

Task<> StorageSystem::ReloadStorage(Action<> onDone) {
    const Engine::TaskSource<> source;
    const Task<StorageDatabase> read = ReadDatabaseFiles();
    _handOvers.Add(read, [this, source, read, onDone] {
        try {
            if (read.IsFaulted()) _folder.Reject(DATABASE_FILE_NAME);
            _databaseTable = read.Result();
            onDone();
            source.SetResult();
        } catch (const std::exception&) {
            source.SetException(std::current_exception());
        }
    });
    return source.GetTask();
}

bool StorageSystem::ChangePersistStorage(bool isDeleteOldFiles) {
    const std::string name = _storageConfig->PersistStorageName();
    if (name == _folder.Name()) return false;

    _handOvers.FinishAll();
    SaveFolder next(_storageConfig->StorageDataPath(), name);
    if (next.Exists()) {
        ForceSave();  // What has changed belongs to the storage that is being left.
        _folder = std::move(next);
        Attempt([this] { ReloadStorageItemFiles(); });
        InstallDatabase(ReadDatabaseFiles());
        return true;
    }
    next.Create();
    const SaveFolder old = std::exchange(_folder, std::move(next));
    if (!isDeleteOldFiles) {
        ForceSave();
    } else if (WriteEverything()) {
        old.Delete();
    }
    return false;
}

bool StorageSystem::WriteEverything() {
    _isDataChange = !Attempt([this] { BeginDatabaseWrite()(); });
    return _schedule.WriteAll() && !_isDataChange;
}

void StorageSystem::ReloadStorageItemFiles() {
    std::vector<std::pair<ModelRequest, ModelRead>> reads;
    for (const IStorageItem* model : _schedule.RetireAll()) {
        const ModelRequest request{model->ModelName(), model->IsEncrypt(), &model->DataType()};
        reads.emplace_back(request, StartRead(request));
    }
    for (const auto& [request, read] : reads) {
        _loadingTable[request.dataName].task.reset();
        // A collection is told its name by whoever loads it, and nobody is handed this one.
        auto* collection = Cast<Abstraction::IDefaultDataModel>(&FetchLoadingData(request, read));
        if (collection != nullptr) collection->SetFileName(request.dataName);
    }
}

}  // namespace Korvane::StorageDomain::Core
