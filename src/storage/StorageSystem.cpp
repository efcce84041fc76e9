#include "storage/StorageSystem.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "storage/SaveModel.h"
#include "storage/data/DefaultDataModel.h"
#include "storage/records/FileHandler.h"

namespace Korvane::StorageDomain::Core {

namespace {

/// What was done with a file that cannot be used, as the end of "... cannot be read, and ...".
std::string WhereKept(const std::optional<std::filesystem::path>& kept) {
    if (kept) return fmt::format("is kept aside as {}", kept->filename().string());
    return "cannot be moved aside: it is left where it is, and not written over";
}

}  // namespace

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
    FinishInterruptedSave();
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
    const auto [found, isOwnFile] = ReadRecovered(request, read);
    IStorageItem& model = _schedule.Add(found ? found : request.type->Create());
    if (!found || model.IsInvalid()) model.Initialization();
    // Written at the next save, so that a record that is missing has always been lost.
    if (!isOwnFile) _schedule.MarkUnsaved(model);
    // A collection is told its name by whoever loads it; it is told here, so that it is saved whatever form loaded it.
    if (auto* collection = Cast<Abstraction::IDefaultDataModel>(&model)) collection->SetFileName(request.dataName);
    _loadingTable[request.dataName].model = &model;
    return model;
}

StorageSystem::Recovered StorageSystem::ReadRecovered(const ModelRequest& request, const ModelRead& read) {
    std::string problem = "it is empty, or does not match its hash";
    std::shared_ptr<Object> found;
    try {
        found = read.Result();
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (found) return {found, true};

    const std::string previous = FileHandler::PreviousOf(request.dataName);
    std::shared_ptr<Object> kept = ReadLastGoodCopy(previous, [&] {
        const std::string path = _folder.PathOf(previous);
        const std::string key = _storageConfig->Key();
        if (!request.isEncrypt) return _fileHandler->LoadData(path, key, *request.type);
        return _fileHandler->LoadEncryptedData(Encoding::Utf8, path, key, _storageConfig->IV(), *request.type);
    });
    ReportNewest(request.dataName, problem, kept != nullptr);
    return {kept, false};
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
    Log::Error("{} cannot be read, and {}: {}", _folder.PathOf(previous), WhereKept(_folder.Reject(previous)), problem);
    return {};
}

void StorageSystem::ReportNewest(const std::string& fileName, std::string_view problem, bool isLastGoodCopyRead) {
    const std::string path = _folder.PathOf(fileName);
    const char* outcome = isLastGoodCopyRead ? "its last good copy is read instead, and written back at the next save"
                                             : "it starts afresh";
    if (IsThere(fileName)) {
        Log::Error("{} cannot be read, and {}; {}: {}", path, WhereKept(_folder.Reject(fileName)), outcome, problem);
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

// A pass writes all that is due in one frame, not one record a frame: an action that changes two records, as a purchase
// changes the price's purse and what it bought, must not be saved half.
void StorageSystem::StorageUpdate(float deltaTime) {
    if (!_schedule.IsPassDue(deltaTime, _storageConfig->SavingInterval())) return;
    SavePass();
    _schedule.EndPass();
}

void StorageSystem::ForceSave() { SavePass(); }

void StorageSystem::SavePass() {
    std::vector<IStorageItem*> models;
    std::vector<SaveJournal::Entry> entries;
    for (IStorageItem* model : _schedule.Due()) {
        const std::string name = model->ModelName();
        const bool isMade = Attempt(name, [&] {
            entries.push_back({name, RecordOf(*_fileHandler, *_storageConfig, *model)});
        });
        if (isMade) models.push_back(model);
    }
    if (_isDataChange) entries.push_back({std::string(DATABASE_FILE_NAME), Database().ToText()});
    if (entries.empty()) return;

    // A single rename is a whole save already, unless an earlier journal waits to be replaced.
    if (entries.size() > 1 || _isJournalOpen) {
        const bool isWritten = Attempt(SaveJournal::FILE_NAME, [&] {
            Engine::Files::WriteAtomically(_folder.PrepareToWrite(SaveJournal::FILE_NAME), SaveJournal::Write(entries));
        });
        if (!isWritten) return;
        _isJournalOpen = true;
    }
    bool isWhole = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SaveJournal::Entry& entry = entries[i];
        const bool isPut = Attempt(
            entry.fileName, [&] { FileHandler::PutRecord(_folder.PrepareToWrite(entry.fileName), entry.bytes); });
        isWhole &= isPut;
        if (!isPut) continue;
        if (i < models.size()) {
            _schedule.MarkSaved(*models[i]);
        } else {
            _isDataChange = false;
        }
    }
    // While a record fails, the journal stays: a kill before it is written leaves the next start to put it in place.
    if (isWhole && _isJournalOpen) _isJournalOpen = !Attempt(SaveJournal::FILE_NAME, [this] { RemoveJournal(); });
}

void StorageSystem::FinishInterruptedSave() {
    const std::string name(SaveJournal::FILE_NAME);
    if (!IsThere(name)) return;
    const std::string path = _folder.PathOf(name);
    std::vector<SaveJournal::Entry> entries;
    try {
        entries = SaveJournal::Read(Engine::Files::ReadRegular(path, SaveJournal::MAX_BYTES));
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read, and {}; the records are read as they are: {}", path,
                   WhereKept(_folder.Reject(name)), error.what());
        return;
    }
    _isJournalOpen = true;
    bool isWhole = true;
    for (const SaveJournal::Entry& entry : entries) {
        try {
            PutInPlace(entry);
        } catch (const std::exception& error) {
            isWhole = false;
            Log::Error("{} of the save that was cut short cannot be put in place: {}", _folder.PathOf(entry.fileName),
                       error.what());
        }
    }
    // One that could not be put in place is named above; the journal stays for the next start.
    if (!isWhole) return;
    Log::Info("The save that was cut short is finished from {}", path);
    _isJournalOpen = !Log::Guard([this] { RemoveJournal(); });
}

void StorageSystem::PutInPlace(const SaveJournal::Entry& entry) {
    const std::string path = _folder.PrepareToWrite(entry.fileName);
    try {
        if (Engine::Files::ReadRegular(path, entry.bytes.size()) == entry.bytes) return;
    } catch (const std::exception&) {
        // Missing, larger, or not a file that can be read: it is replaced.
    }
    FileHandler::PutRecord(path, entry.bytes);
}

// The next write of a record syncs the folder, and the removal with it, before that record can be kept.
void StorageSystem::RemoveJournal() { std::filesystem::remove(_folder.PrepareToWrite(SaveJournal::FILE_NAME)); }

bool StorageSystem::WriteOnFile() {
    if (!_isDataChange) return true;
    const bool isWritten = Attempt(DATABASE_FILE_NAME, [this] { BeginDatabaseWrite()(); });
    _isDataChange = !isWritten;
    return isWritten;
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
        _schedule.MarkSaved(model);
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
    // The folder in use is made afresh by the next save.
    if (storageName == _folder.Name()) {
        _folder.Delete();
    } else {
        SaveFolder(_storageConfig->StorageDataPath(), storageName).Delete();
    }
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
    SaveFolder old = std::exchange(_folder, std::move(next));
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
        const auto [found, isOwnFile] = ReadRecovered(request, read);
        if (found) {
            request.type->CopyFields(dynamic_cast<const void*>(found.get()), dynamic_cast<void*>(&model), {});
            _schedule.MarkSaved(model);
        }
        if (!found || model.IsInvalid()) model.Initialization();
        if (!isOwnFile) _schedule.MarkUnsaved(model);
    }
}

}  // namespace Korvane::StorageDomain::Core
