/*
 * Gives the storage tests a small model, a fixed configuration and a base class that opens a
 * storage on the test's data folder. A test calls Open, loads notes, changes them with Write and
 * saves, then opens again to see what the next run finds or reads a file directly. Errors reported
 * to the listener gather in one list that the tests inspect and clear.
 */
#pragma once

#include "engine/core/Files.h"
#include "storage/StorageModel.h"
#include "storage/StorageSystem.h"
#include "storage/records/DefaultJsonHandler.h"
#include "storage/records/FileHandler.h"
#include "support/EngineTest.h"

using Korvane::StorageDomain::Encoding;
using Korvane::StorageDomain::Core::FileHandler;
using Korvane::StorageDomain::Core::StorageSystem;
using Managements::Handlers::Json::DefaultJsonHandler;

namespace Files = Engine::Files;

// 24 bytes, the key size of AES-192; the vector below fills one 16-byte block.
inline const std::string KEY = "012345678901234567890123";
inline const std::string IV = "0123456789012345";

struct Note final : Korvane::StorageDomain::Data::StorageModel<Note> {
    static void Describe(TypeBuilder<Note>& type) { type.Field("text", &Note::text); }

    Note() : StorageModel("") {}

    std::string ModelName() const override { return name; }
    bool IsEncrypt() const override { return isEncrypt; }
    bool IsInvalid() const override { return text == "invalid"; }
    // Finding "fresh" tells a test that no saved text was used; the note also counts as changed,
    // so it is due for saving.
    void Initialization() override { Write("fresh"); }
    void ClearData() override {}

    void Write(std::string value) {
        text = std::move(value);
        SetAsChanged();
    }

    std::string text;
    // Describe leaves out this name and the flag below, so neither is saved and both must be set
    // again after a load.
    std::string name;
    bool isEncrypt = false;
};

struct TestStorageConfig final : Korvane::StorageDomain::Abstraction::IStorageConfig {
    int SavingInterval() const override { return 15; }
    std::string Key() const override { return ::KEY; }
    std::string IV() const override { return ::IV; }
    std::string PersistStorageName() const override { return name; }
    std::string StorageDataPath() const override { return path; }

    std::string path;
    std::string name = "0";
};

class StorageFixture : public EngineTest {
protected:
    StorageFixture() { _config.path = DataFolder(); }
    ~StorageFixture() override { StepFrames(); }  // No worker may outlive the handler.

    /// A new storage on the same folder, as the next run of the game has it.
    void Open() {
        // The listener is added after construction, so what the constructor reports does not reach
        // _reports.
        _storage = std::make_unique<StorageSystem>(_files, _config);
        _storage->LogErrorListener().Add({this, [this](const std::string& text) { _reports.push_back(text); }});
    }

    template <class T>
    T Await(const Task<T>& task) {
        if (!StepUntil([&] { return task.IsCompleted(); })) throw std::runtime_error("The task does not complete");
        // A failed task throws its error here, which lets tests expect it from Await.
        return task.Result();
    }

    // Hands out no owner: the reference relies on the storage keeping the model, so load again
    // after Open.
    Note& Load(const std::string& name, bool isEncrypt = false) {
        Note& note = *Await(_storage->LoadingModelAsync<Note>(name, isEncrypt));
        note.name = name;
        note.isEncrypt = isEncrypt;
        return note;
    }

    /// The model that a change of storage has put in the place of the first.
    Note& Reloaded(const std::string& name) {
        Ref<Note> note;
        // No frame is stepped before the result is used, so the model must already be at hand.
        _storage->LoadingModelAsync<Note>(name, false, {this, [&](Note& loaded) { note = loaded; }});
        note->name = name;
        return *note;
    }

    std::string PathOf(const std::string& name) const { return _config.path + "/" + _config.name + "_Storage/" + name; }

    std::string SavedText(const std::string& name) {
        // Reads the file itself, past the models in memory, and only as an unencrypted record; a
        // missing file or a hash that does not match gives "none".
        const auto note = _files.LoadData<Note>(PathOf(name), KEY);
        return note ? note->text : "none";
    }

    TestStorageConfig _config;
    DefaultJsonHandler _json;
    FileHandler _files{_json, nullptr};
    std::unique_ptr<StorageSystem> _storage;
    std::vector<std::string> _reports;
};
