/*
 * Keeps the models in the order added, and offers two ways to save them. Its own passes write
 * through `_write`; or a caller takes `Due`, writes the models itself, and reports back with
 * `MarkSaved` and `EndPass`. Entries hold bare pointers, which `_owned` keeps valid.
 */
#include "storage/SaveSchedule.h"

#include <algorithm>

namespace Korvane::StorageDomain::Core {

using Abstraction::IStorageItem;

IStorageItem& SaveSchedule::Add(std::shared_ptr<Object> model) {
    auto* item = Cast<IStorageItem>(model.get());
    // Checked before either list changes, so a refused object leaves no trace.
    if (item == nullptr) throw Engine::InvalidCastError("Only a storage item can be saved");
    _owned.push_back(std::move(model));
    _filesList.push_back({item});
    return *item;
}

std::vector<IStorageItem*> SaveSchedule::Models() const {
    std::vector<IStorageItem*> models;
    models.reserve(_filesList.size());
    for (const Entry& entry : _filesList) models.push_back(entry.model);
    return models;
}

bool SaveSchedule::IsPassDue(float deltaTime, int interval) {
    _timeTmp += deltaTime;
    // With an interval of 10 and steps of 4, the third call is the first to answer true, at 12.
    return _timeTmp > static_cast<float>(interval);
}

// The loops go by index, since an error listener may load another model.
bool SaveSchedule::ContinuePass() {
    RequireWriter();
    for (std::size_t i = 0; i < _filesList.size(); ++i) {
        IStorageItem& model = *_filesList[i].model;
        if (_filesList[i].hasFailedInPass || !model.IsChanged()) continue;
        if (!_write(model)) {
            // Looked up again by index: the write may have added a model and moved the entries,
            // though not the models themselves.
            _filesList.at(i).hasFailedInPass = true;
        } else if (!model.IsChanged()) {
            // One model a call. One that is still changed after its write does not count, and the
            // loop goes on.
            return true;
        }
    }
    // Those that failed are tried again in the next pass.
    for (Entry& entry : _filesList) entry.hasFailedInPass = false;
    _timeTmp = 0;
    return false;
}

void SaveSchedule::SaveStorageItemFiles() {
    RequireWriter();
    for (std::size_t i = 0; i < _filesList.size(); ++i) {
        // A failure stops nothing: a model that stays changed is still due.
        if (_filesList[i].model->IsChanged()) _write(*_filesList[i].model);
    }
}

std::vector<IStorageItem*> SaveSchedule::Due() const {
    std::vector<IStorageItem*> due;
    for (const Entry& entry : _filesList) {
        if (entry.isUnsaved || entry.model->IsChanged()) due.push_back(entry.model);
    }
    return due;
}

void SaveSchedule::MarkUnsaved(const IStorageItem& model) { EntryOf(model).isUnsaved = true; }

void SaveSchedule::MarkSaved(IStorageItem& model) {
    model.SetAsSaved();
    // `Due` looks at either mark, so both must go.
    EntryOf(model).isUnsaved = false;
}

void SaveSchedule::RequireWriter() const {
    if (!_write) throw std::logic_error("A schedule without a writer writes nothing itself");
}

SaveSchedule::Entry& SaveSchedule::EntryOf(const IStorageItem& model) {
    // Found by address: an equal copy of a model is not one of this storage.
    const auto entry = std::ranges::find(_filesList, &model, &Entry::model);
    if (entry == _filesList.end()) throw std::invalid_argument(model.ModelName() + " is not a model of this storage");
    return *entry;
}

}  // namespace Korvane::StorageDomain::Core
