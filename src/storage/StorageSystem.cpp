#include "storage/StorageSystem.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "storage/SaveModel.h"
#include "storage/data/DefaultDataModel.h"
#include "storage/records/FileHandler.h"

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
      _lock(storageConfig.StorageDataPath()),
      _folder(storageConfig.StorageDataPath(), storageConfig.PersistStorageName(), &_lock) {
    // A folder that cannot be made is no reason not to play: each save tries again.
    Log::Guard([this] { _folder.Create(_lock.IsHeld()); });
    FindRecords();
    const Task<std::optional<StorageDatabase>> read = ReadDatabaseFiles();
    _handOvers.Add(read, [this, read] { InstallDatabase(read); });
}

void StorageSystem::LoadModel(const ModelRequest& request, ModelReceiver onLoad) {
    if (request.dataName == DATABASE_FILE_NAME) throw Engine::InvalidCastError(request.dataName + " is not a model");
    const auto known = _loadingTable.find(request.dataName);
    if (known == _loadingTable.end()) return HandleNewLoading(request, {.deliver = std::move(onLoad)});
    HandleOldLoading(known->second, std::move(onLoad));
}

void StorageSystem::HandleOldLoading(const Loading& loading, ModelReceiver onLoad) {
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
    const std::shared_ptr<Object> found = ReadRecovered(request, read);
    IStorageItem& model = _schedule.Add(found ? found : request.type->Create());
    if (!found || model.IsInvalid()) model.Initialization();
    // A collection is told its name by whoever loads it; it is told here, so that it is saved whatever form loaded it.
    if (auto* collection = Cast<Abstraction::IDefaultDataModel>(&model)) collection->SetFileName(request.dataName);
    _loadingTable[request.dataName].model = &model;
    return model;
}

std::shared_ptr<Object> StorageSystem::ReadRecovered(const ModelRequest& request, const ModelRead& read) {
    std::string problem = "it is empty, or does not match its hash";
    std::shared_ptr<Object> found;
    try {
        found = read.Result();
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (found) return found;

    const std::string previous = FileHandler::PreviousOf(request.dataName);
    std::shared_ptr<Object> kept = ReadLastGoodCopy(previous, [&] {
        const std::string path = _folder.PathOf(previous);
        const std::string key = _storageConfig->Key();
        if (!request.isEncrypt) return _fileHandler->LoadData(path, key, *request.type);
        return _fileHandler->LoadEncryptedData(Encoding::Utf8, path, key, _storageConfig->IV(), *request.type);
    });
    ReportNewest(request.dataName, problem, kept != nullptr);
    return kept;
}

template <class Read>
auto StorageSystem::ReadLastGoodCopy(const std::string& previous, const Read& read) -> decltype(read()) {
    if (!IsThere(previous)) return {};
    std::string problem = "it is empty, or does not match its hash";
    try {
        if (auto kept = read()) return kept;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    Log::Error("{} cannot be read, and is kept aside: {}", _folder.PathOf(previous), problem);
    _folder.Reject(previous);
    return {};
}

void StorageSystem::ReportNewest(const std::string& fileName, std::string_view problem, bool isLastGoodCopyRead) {
    const std::string path = _folder.PathOf(fileName);
    const char* outcome = isLastGoodCopyRead ? "its last good copy is read instead" : "it starts afresh";
    if (IsThere(fileName)) {
        Log::Error("{} cannot be read, and is kept aside; {}: {}", path, outcome, problem);
        _folder.Reject(fileName);
    } else if (isLastGoodCopyRead) {
        Log::Warning("{} is missing; {}", path, outcome);
    } else if (std::ranges::any_of(_recordsFound, [&](const std::string& record) { return record != fileName; })) {
        // The other records show a game under way: a new player has none.
        Log::Warning("{} is missing, with no last good copy to read instead; it starts afresh", path);
    }
}

void StorageSystem::FindRecords() {
    _recordsFound = _folder.Records();
    _recordsFound.erase(std::string(DATABASE_FILE_NAME));
}

bool StorageSystem::IsThere(const std::string& fileName) const {
    return std::filesystem::exists(std::filesystem::symlink_status(_folder.PathOf(fileName)));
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

std::string StorageSystem::GenerateDatabaseFilePath() const { return _folder.PathOf(DATABASE_FILE_NAME); }

Task<std::optional<StorageDatabase>> StorageSystem::ReadDatabaseFiles() const {
    return Engine::Jobs::Run([path = GenerateDatabaseFilePath()]() -> std::optional<StorageDatabase> {
        // A link that leads nowhere is there too, and is refused with anything else that is not a file of values.
        if (std::error_code unknown; !std::filesystem::exists(std::filesystem::symlink_status(path, unknown))) {
            return std::nullopt;
        }
        const std::string bytes = Engine::Files::ReadRegular(path, MAX_DATABASE_BYTES);
        if (bytes.empty()) return std::nullopt;
        return StorageDatabase::Parse(bytes);
    });
}

void StorageSystem::InstallDatabase(const Task<std::optional<StorageDatabase>>& read) {
    const std::string name(DATABASE_FILE_NAME);
    const std::string previous = FileHandler::PreviousOf(name);
    std::optional<std::string> problem;
    try {
        if (std::optional<StorageDatabase> found = read.Result()) {
            _databaseTable = std::move(*found);
            return;
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    _databaseTable = StorageDatabase();
    if (!problem && !IsThere(previous)) {
        // Without a copy, the file has never been written, unless it was lost with the copy.
        if (!IsThere(name)) ReportNewest(name, "", false);
        // A missing one reads as an empty one, so it does not matter here if it cannot be made.
        try {
            Engine::Files::AppendRegular(_folder.PathOf(name), "", MAX_DATABASE_BYTES);
        } catch (const std::exception&) {
        }
        return;
    }
    std::optional<StorageDatabase> kept = ReadLastGoodCopy(previous, [&] {
        return std::optional(
            StorageDatabase::Parse(Engine::Files::ReadRegular(_folder.PathOf(previous), MAX_DATABASE_BYTES)));
    });
    ReportNewest(name, problem.value_or("it is empty"), kept.has_value());
    if (!kept) return;
    _databaseTable = std::move(*kept);
    // The next save makes the file whole again, and the copy stays as it is.
    _isDataChange = true;
}

void StorageSystem::StorageUpdate(float deltaTime) {
    if (!_schedule.IsPassDue(deltaTime, _storageConfig->SavingInterval())) return;

    Task<> databaseWrite;
    if (!_hasDatabaseFailedInPass) {
        _hasDatabaseFailedInPass = !Attempt(DATABASE_FILE_NAME, [&] { databaseWrite = WriteOnFileAsync(); });
    }
    const bool goesOn = _schedule.ContinuePass();
    if (databaseWrite) _hasDatabaseFailedInPass = !Attempt(DATABASE_FILE_NAME, [&] { databaseWrite.Result(); });

    if (_hasDatabaseFailedInPass) _isDataChange = true;
    if (!goesOn) _hasDatabaseFailedInPass = false;
}

void StorageSystem::ForceSave() {
    WriteOnFile();
    _schedule.SaveStorageItemFiles();
}

bool StorageSystem::WriteOnFile() {
    if (!_isDataChange) return true;
    const bool isWritten = Attempt(DATABASE_FILE_NAME, [this] { BeginDatabaseWrite()(); });
    _isDataChange = !isWritten;
    return isWritten;
}

Task<> StorageSystem::WriteOnFileAsync() {
    if (!_isDataChange) return Engine::CompletedTask();
    return Engine::Jobs::Run(BeginDatabaseWrite());
}

std::function<void()> StorageSystem::BeginDatabaseWrite() {
    _isDataChange = false;
    return [path = _folder.PrepareToWrite(DATABASE_FILE_NAME), text = Database().ToText()] {
        Engine::Files::WriteAtomically(path, text, FileHandler::PreviousOf(path));
    };
}

bool StorageSystem::WriteModel(IStorageItem& model) {
    return Attempt(model.ModelName(), [&] {
        SaveModel(*_fileHandler, *_storageConfig, model, _folder.PrepareToWrite(model.ModelName()));
    });
}

bool StorageSystem::Attempt(std::string_view fileName, const std::function<void()>& operation) {
    try {
        operation();
        _failingFiles.erase(std::string(fileName));
        _filesShortOfSpace.erase(std::string(fileName));
        return true;
    } catch (const std::exception& error) {
        _failingFiles.emplace(fileName);
        if (IsWantOfSpace(error)) {
            _filesShortOfSpace.emplace(fileName);
        } else {
            _filesShortOfSpace.erase(std::string(fileName));
        }
        const std::string text = SaveErrorText(error);
        Log::Guard([&] { _logErrorListener(text); });
        return false;
    }
}

void StorageSystem::DeletePersistStorage(const std::string& storageName) {
    // The folder's own check refuses a name that leads anywhere else.
    _lock.RequireInPlace();
    SaveFolder(_storageConfig->StorageDataPath(), storageName).Delete();
}

Task<> StorageSystem::ReloadStorage(Action<> onDone) {
    const Engine::TaskSource<> source;
    const Task<std::optional<StorageDatabase>> read = ReadDatabaseFiles();
    _handOvers.Add(read, [this, source, read, onDone] {
        try {
            if (read.IsFaulted()) {
                _folder.Reject(DATABASE_FILE_NAME);
                read.Result();
            }
            InstallDatabase(read);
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
    SaveFolder next(_storageConfig->StorageDataPath(), name, &_lock);
    if (next.Exists()) {
        ForceSave();  // What has changed belongs to the storage that is being left.
        _folder = std::move(next);
        FindRecords();
        try {
            ReloadStorageItemFiles();
        } catch (const std::exception& error) {
            Log::Guard([&] { _logErrorListener(SaveErrorText(error)); });
        }
        InstallDatabase(ReadDatabaseFiles());
        return true;
    }
    next.Create(_lock.IsHeld());
    const SaveFolder old = std::exchange(_folder, std::move(next));
    if (!isDeleteOldFiles) {
        ForceSave();
    } else if (WriteEverything()) {
        old.Delete();
    }
    return false;
}

bool StorageSystem::WriteEverything() {
    _isDataChange = true;
    const bool isDatabaseWritten = WriteOnFile();
    return _schedule.WriteAll() && isDatabaseWritten;
}

// Each model takes on what the new folder holds for it, so that those who hold it go on changing what is saved.
void StorageSystem::ReloadStorageItemFiles() {
    std::vector<std::pair<ModelRequest, ModelRead>> reads;
    for (const IStorageItem* model : _schedule.Models()) {
        const ModelRequest request{model->ModelName(), model->IsEncrypt(), &model->DataType()};
        reads.emplace_back(request, StartRead(request));
    }
    for (std::size_t i = 0; i < reads.size(); ++i) {
        const auto& [request, read] = reads[i];
        IStorageItem& model = *_schedule.Models().at(i);
        const std::shared_ptr<Object> found = ReadRecovered(request, read);
        if (found) {
            request.type->CopyFields(dynamic_cast<const void*>(found.get()), dynamic_cast<void*>(&model), {});
            model.SetAsSaved();
        }
        if (!found || model.IsInvalid()) model.Initialization();
    }
}

}  // namespace Korvane::StorageDomain::Core
