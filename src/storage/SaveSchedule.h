#pragma once

#include <memory>
#include <vector>

#include "storage/IStorageItem.h"

namespace Korvane::StorageDomain::Core {

/// Owns the loaded models of a storage, and decides which of them is written when.
class SaveSchedule {
public:
    /// Answers false if the model could not be written.
    using Writer = Delegate<bool(Abstraction::IStorageItem&)>;

    /// Without a writer, it keeps the models and says which are due, and its own passes throw.
    SaveSchedule() = default;
    explicit SaveSchedule(Writer write) : _write(std::move(write)) {}

    /// Throws if the object is not a model.
    Abstraction::IStorageItem& Add(std::shared_ptr<Object> model);
    /// In the order in which they were added.
    std::vector<Abstraction::IStorageItem*> Models() const;

    /// Gathers time. True from the end of the interval until the pass that it starts is over.
    bool IsPassDue(float deltaTime, int interval);
    /// Writes the first changed model; one that fails waits for the next pass, and the one after it has its turn.
    /// False if none was left, which ends the pass.
    bool ContinuePass();
    /// Writes every changed model, now.
    void SaveStorageItemFiles();
    /// Those that are changed, or have not been written since they were read otherwise than from their own file.
    std::vector<Abstraction::IStorageItem*> Due() const;
    /// Due until it is next written, changed or not: its file does not hold it.
    void MarkUnsaved(const Abstraction::IStorageItem& model);
    /// Its file holds it now.
    void MarkSaved(Abstraction::IStorageItem& model);
    /// The next interval begins.
    void EndPass() { _timeTmp = 0; }

private:
    struct Entry;
    Entry& EntryOf(const Abstraction::IStorageItem& model);
    void RequireWriter() const;

    struct Entry {
        Abstraction::IStorageItem* model = nullptr;
        bool hasFailedInPass = false;
        bool isUnsaved = false;
    };

    Writer _write;
    std::vector<std::shared_ptr<Object>> _owned;
    std::vector<Entry> _filesList;
    float _timeTmp = 0;  ///< Seconds since the last pass ended.
};

}  // namespace Korvane::StorageDomain::Core
