#pragma once

#include <map>
#include <optional>
#include <set>

#include "storage/DataFolderLock.h"
#include "storage/HandOverQueue.h"
#include "storage/IStorage.h"
#include "storage/IStorageConfig.h"
#include "storage/IStorageOperation.h"
#include "storage/SaveFolder.h"
#include "storage/SaveJournal.h"
#include "storage/SaveSchedule.h"
#include "storage/database/StorageDatabase.h"
#include "storage/records/IPersistDataHandler.h"

namespace Korvane::StorageDomain::Core {

/// Keeps each model in a record file, and the single values in one text file.
///
/// Workers read and check the files and touch nothing of this object. What they have read is handed over on the main
/// thread in the order of the requests, so their timing never shows in the game.
class StorageSystem final : public Object, public Abstraction::IStorage, public Abstraction::IStorageOperation {
public:
    static constexpr std::string_view DATABASE_FILE_NAME = "DatabaseFile.bin";
    /// The most that the values' file may hold. The game keeps no values in it, so that it stays empty.
    static constexpr std::size_t MAX_DATABASE_BYTES = 16 << 20;

    static void Describe(TypeBuilder<StorageSystem>& type);

    /// Throws `FolderInUseError` if another game uses the data folder.
    StorageSystem(Abstraction::IPersistDataHandler& fileHandler, const Abstraction::IStorageConfig& storageConfig);

    std::string StorageRoot() const override { return _folder.Root(); }
    Task<> WaitForLoading() override { return _handOvers.WhenFinished(); }

    Abstraction::ErrorSignal& LogErrorListener() override { return _logErrorListener; }
    void DeletePersistStorage(const std::string& storageName) override;
    Task<> ReloadStorage(Action<> onDone) override;
    bool ChangePersistStorage(bool isDeleteOldFiles) override;
    void StorageUpdate(float deltaTime) override;
    void ForceSave() override;
    bool IsSaveFailing() const override { return !_failingFiles.empty(); }
    bool IsShortOfSpace() const override { return !_filesShortOfSpace.empty(); }

private:
    using IStorageItem = Abstraction::IStorageItem;
    using StorageValue = Abstraction::StorageValue;
    using ModelRead = Task<std::shared_ptr<Object>>;

    struct Loading {
        std::any task;                  ///< Empty unless it was asked for as a task.
        IStorageItem* model = nullptr;  ///< Null until it is handed over.
    };

    void LoadModel(const ModelRequest& request, ModelReceiver onLoad) override;
    std::any LoadModelAsTask(const ModelRequest& request, const ModelPromise& promise) override;
    void HandleOldLoading(const Loading& loading, ModelReceiver onLoad);
    void HandleNewLoading(const ModelRequest& request, const ModelPromise& promise);
    ModelRead StartRead(const ModelRequest& request);
    IStorageItem& FetchLoadingData(const ModelRequest& request, const ModelRead& read);
    void ReloadStorageItemFiles();

    struct Recovered {
        std::shared_ptr<Object> model;  ///< Null if neither the record nor its last good copy could be used.
        bool isOwnFile = false;  ///< Whether it was read from the record, or from the journal that puts it there.
    };

    /// What the journal holds for a record that is not in place yet; else what was read of the newest record; if
    /// that cannot be used, what its last good copy holds, or null. A file that is there but cannot be used is logged
    /// and kept aside.
    Recovered ReadRecovered(const ModelRequest& request, const ModelRead& read);
    /// Null if the journal does not hold the record, or, after a log line, if what it holds cannot be used.
    std::shared_ptr<Object> ReadFromJournal(const ModelRequest& request);
    /// Nothing if the copy is missing; nothing, after a log line, if it cannot be used.
    template <class Read>
    auto ReadLastGoodCopy(const std::string& previous, const Read& read) -> decltype(read());
    /// Logs a newest record that cannot be used and keeps it aside. Also says when the part starts afresh because the
    /// record is missing with no last good copy to read, while other records show that it was being played.
    void ReportNewest(const std::string& fileName, std::string_view problem, bool isLastGoodCopyRead);
    bool IsThere(const std::string& fileName) const;

    StorageValue ReadValue(const std::string& key, const StorageValue& fallback) override;
    void WriteValue(const std::string& key, const StorageValue& value) override;
    void EraseValue(const std::string& key, const StorageValue& kind) override;
    StorageDatabase& Database();
    std::string GenerateDatabaseFilePath() const;
    /// None if the file is missing or empty.
    Task<std::optional<StorageDatabase>> ReadDatabaseFiles() const;
    /// What was read; if that cannot be used, what the last good copy holds; or empty tables.
    void InstallDatabase(const Task<std::optional<StorageDatabase>>& read);
    /// Notes the records that the folder holds before this game writes any.
    void FindRecords();

    /// Puts what a save that was cut short had written in its journal in place, before any record is read. What
    /// cannot be put in place stays in the journal, which the game then plays from and which each save carries.
    void FinishInterruptedSave();
    /// Puts the records of the models, the values if they have changed, and what the journal holds that is not in
    /// place yet, in place as one save: with more than one, the journal holds them all before the first is put in
    /// place. A record that fails stays due. False if any of it is not in place.
    bool SavePass(const std::vector<IStorageItem*>& models);
    /// Skips a record that holds the bytes already, so that what it replaced stays its last good copy. Keeps aside what
    /// stands at its path and is not a file.
    void PutInPlace(const SaveJournal::Entry& entry);
    void RemoveJournal();

    /// Changed or not, as one save. False if any file could not be written.
    bool WriteEverything();
    /// Tells the listeners, and answers false, if `operation` throws. Keeps count of the files that fail.
    bool Attempt(std::string_view fileName, const std::function<void()>& operation);

    Abstraction::IPersistDataHandler* _fileHandler;
    const Abstraction::IStorageConfig* _storageConfig;
    Abstraction::ErrorSignal _logErrorListener;
    DataFolderLock _lock;  ///< Taken before any file is touched.
    SaveFolder _folder;
    SaveSchedule _schedule;  ///< Which models are due: each save of this storage is one pass of them all.

    std::map<std::string, Loading> _loadingTable;
    std::set<std::string, std::less<>> _recordsFound;  ///< Those that the folder held when it was opened.
    HandOverQueue _handOvers;

    std::optional<StorageDatabase> _databaseTable;  ///< None until the file has been read.
    bool _isDataChange = false;
    bool _isJournalOpen = false;  ///< The folder holds a journal whose records may not all be in place.
    /// What the journal holds that is known not to be in place, by file name: the records of the save that it is.
    std::map<std::string, std::string, std::less<>> _journalRecords;
    std::set<std::string, std::less<>> _failingFiles;       ///< Those whose last write failed.
    std::set<std::string, std::less<>> _filesShortOfSpace;  ///< Those whose last write failed for want of room.
};

}  // namespace Korvane::StorageDomain::Core
