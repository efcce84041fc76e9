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

/// Adds the entry to those of a save, in place of an older one of its file. Throws, adding nothing, if the journal
/// would then be larger than the start reads.
void AddToSave(std::vector<SaveJournal::Entry>& entries, SaveJournal::Entry entry) {
    const auto same = std::ranges::find(entries, entry.fileName, &SaveJournal::Entry::fileName);
    const bool isNew = same == entries.end();
    const auto index = static_cast<std::size_t>(same - entries.begin());
    if (isNew) {
        entries.push_back(std::move(entry));
    } else {
        std::swap(entries[index], entry);
    }
    const std::size_t size = SaveJournal::SizeOf(entries);
    if (size <= SaveJournal::MAX_BYTES) return;
    if (isNew) {
        entry = std::move(entries.back());
        entries.pop_back();
    } else {
        std::swap(entries[index], entry);
    }
    throw std::length_error(fmt::format(
        "{} does not fit in the save journal: it would hold {} bytes, more than the {} that the start reads",
        entry.fileName, size, SaveJournal::MAX_BYTES));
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
    // The journal puts it in its own file.
    if (std::shared_ptr<Object> journalled = ReadFromJournal(request)) return {journalled, true};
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

std::shared_ptr<Object> StorageSystem::ReadFromJournal(const ModelRequest& request) {
    const auto record = _journalRecords.find(request.dataName);
    if (record == _journalRecords.end()) return nullptr;
    std::string problem = "it does not match its hash";
    try {
        const std::optional<std::string> iv = request.isEncrypt ? std::optional(_storageConfig->IV()) : std::nullopt;
        if (auto found = _fileHandler->FromRecord(record->second, _storageConfig->Key(), iv, *request.type)) {
            return found;
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    Log::Error("What {} holds for {} cannot be read, and is left out of the save; the file is read instead: {}",
               _folder.PathOf(SaveJournal::FILE_NAME), request.dataName, problem);
    _journalRecords.erase(record);
    return nullptr;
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
    if (const auto journalled = _journalRecords.find(name); journalled != _journalRecords.end()) {
        try {
            _databaseTable = StorageDatabase::Parse(journalled->second);
            return;
        } catch (const std::exception& error) {
            Log::Error("What {} holds for {} cannot be read, and is left out of the save; the file is read instead: {}",
                       _folder.PathOf(SaveJournal::FILE_NAME), name, error.what());
            _journalRecords.erase(journalled);
        }
    }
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
    SavePass(_schedule.Due());
    _schedule.EndPass();
}

void StorageSystem::ForceSave() { SavePass(_schedule.Due()); }

bool StorageSystem::SavePass(const std::vector<IStorageItem*>& models) {
    // What the journal holds that is not in place yet is of the last save, which this one is made on.
    std::vector<SaveJournal::Entry> entries;
    for (const auto& [name, bytes] : _journalRecords) entries.push_back({name, bytes});
    std::vector<std::pair<std::string, IStorageItem*>> made;  // null for the values
    bool isWhole = true;
    const auto add = [&](const std::string& name, IStorageItem* model, const std::function<std::string()>& bytes) {
        const bool isMade = Attempt(name, [&] { AddToSave(entries, {name, bytes()}); });
        if (isMade) made.emplace_back(name, model);
        isWhole &= isMade;
    };
    for (IStorageItem* model : models) {
        add(model->ModelName(), model, [&] { return RecordOf(*_fileHandler, *_storageConfig, *model); });
    }
    if (_isDataChange) add(std::string(DATABASE_FILE_NAME), nullptr, [this] { return Database().ToText(); });
    if (entries.empty()) return isWhole;

    // A single rename is a whole save already, unless an earlier journal waits to be replaced.
    if (entries.size() > 1 || _isJournalOpen) {
        const bool isWritten = Attempt(SaveJournal::FILE_NAME, [&] {
            Engine::Files::WriteAtomically(_folder.PrepareToWrite(SaveJournal::FILE_NAME), SaveJournal::Write(entries));
        });
        if (!isWritten) return false;
        _isJournalOpen = true;
        _journalRecords.clear();
        for (const SaveJournal::Entry& entry : entries) _journalRecords.insert_or_assign(entry.fileName, entry.bytes);
    }
    for (const SaveJournal::Entry& entry : entries) {
        const bool isPut = Attempt(
            entry.fileName, [&] { FileHandler::PutRecord(_folder.PrepareToWrite(entry.fileName), entry.bytes); });
        isWhole &= isPut;
        if (!isPut) continue;
        _journalRecords.erase(entry.fileName);
        for (const auto& [name, model] : made) {
            if (name != entry.fileName) continue;
            if (model != nullptr) {
                _schedule.MarkSaved(*model);
            } else {
                _isDataChange = false;
            }
        }
    }
    // While a record fails, the journal stays: a kill before it is written leaves the next start to put it in place,
    // and the next save carries it.
    if (_journalRecords.empty() && _isJournalOpen) {
        _isJournalOpen = !Attempt(SaveJournal::FILE_NAME, [this] { RemoveJournal(); });
    }
    return isWhole && !_isJournalOpen;
}

void StorageSystem::FinishInterruptedSave() {
    _journalRecords.clear();
    _isJournalOpen = false;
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
    for (const SaveJournal::Entry& entry : entries) {
        try {
            PutInPlace(entry);
            _journalRecords.erase(entry.fileName);
        } catch (const std::exception& error) {
            _journalRecords.insert_or_assign(entry.fileName, entry.bytes);
            Log::Error(
                "{} of the save that was cut short cannot be put in place; it is read from {}, which stays until "
                "a save puts it there: {}",
                _folder.PathOf(entry.fileName), path, error.what());
        }
    }
    if (!_journalRecords.empty()) return;
    Log::Info("The save that was cut short is finished from {}", path);
    _isJournalOpen = !Log::Guard([this] { RemoveJournal(); });
}

void StorageSystem::PutInPlace(const SaveJournal::Entry& entry) {
    std::string path = _folder.PrepareToWrite(entry.fileName);
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, unknown);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // A folder, a link or a pipe in its place is no record: it is kept aside, as a read of the record keeps it.
        Log::Warning("{} is not a record, and {}", path, WhereKept(_folder.Reject(entry.fileName)));
        path = _folder.PrepareToWrite(entry.fileName);
    }
    try {
        if (Engine::Files::ReadRegular(path, entry.bytes.size()) == entry.bytes) return;
    } catch (const std::exception&) {
        // Missing, larger, or not a file that can be read: it is replaced.
    }
    FileHandler::PutRecord(path, entry.bytes);
}

// The next write of a record syncs the folder, and the removal with it, before that record can be kept.
void StorageSystem::RemoveJournal() { std::filesystem::remove(_folder.PrepareToWrite(SaveJournal::FILE_NAME)); }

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
    if (storageName != _folder.Name()) {
        SaveFolder(_storageConfig->StorageDataPath(), storageName).Delete();
        return;
    }
    // The folder in use is made afresh by the next save, and its journal is gone with the records that it was of.
    _folder.Delete();
    _journalRecords.clear();
    _isJournalOpen = false;
}

Task<> StorageSystem::ReloadStorage(Action<> onDone) {
    const Engine::TaskSource<> source;
    const Task<std::optional<StorageDatabase>> read = ReadDatabaseFiles();
    _handOvers.Add(read, [this, source, read, onDone] {
        try {
            if (read.IsFaulted() && !_journalRecords.contains(DATABASE_FILE_NAME)) {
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
        FinishInterruptedSave();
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
    // A journal of the storage that is left stays there, to be finished when that storage is used again.
    _journalRecords.clear();
    _isJournalOpen = false;
    if (!isDeleteOldFiles) {
        ForceSave();
    } else if (WriteEverything()) {
        old.Delete();
    }
    return false;
}

bool StorageSystem::WriteEverything() {
    _isDataChange = true;
    return SavePass(_schedule.Models());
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
