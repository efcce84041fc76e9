/*
 * Tests the storage that keeps models and single values in the engine's preferences, through
 * restarts, an edited entry and a write that fails. Models are loaded by callback, changed through
 * the returned reference and saved by an update or a forced save. The tests then look at the raw
 * entries or load again after a restart, which rebuilds the system over the same records object.
 */
#include "engine/platform/Preferences.h"
#include "storage/StorageFixture.h"
#include "storage/preferences/PreferencePersistStorage.h"
#include "storage/preferences/PreferenceStorageSystem.h"

namespace {

using Engine::Preferences;
using Korvane::StorageDomain::Core::NotSupportedError;
using Korvane::StorageDomain::Core::PreferencePersistStorage;
using Korvane::StorageDomain::Core::PreferenceStorageSystem;

class PreferenceStorageTest : public StorageFixture {
protected:
    void Restart() {
        RestartApplication();
        _system = std::make_unique<PreferenceStorageSystem>(_records, _config);
    }

    // The callback must have run before the call returns, since its result is used at once with no
    // frame stepped.
    Note& Get(const std::string& name, bool isEncrypt = false) {
        Ref<Note> loaded;
        _system->LoadingModelAsync<Note>(name, isEncrypt, {this, [&](Note& note) { loaded = note; }});
        loaded->name = name;
        loaded->isEncrypt = isEncrypt;
        return *loaded;
    }

    PreferencePersistStorage _records{_json, nullptr};
    std::unique_ptr<PreferenceStorageSystem> _system = std::make_unique<PreferenceStorageSystem>(_records, _config);
};

TEST_F(PreferenceStorageTest, ModelsOutliveTheRunUnlessTheirTextIsEdited) {
    Get("a").Write("kept");
    Get("edited").Write("honest");
    Get("secret", true).Write("hidden");
    for (int frame = 0; frame < 3; ++frame) _system->StorageUpdate(16);
    EXPECT_EQ(Preferences::Get().GetString("STSYSa"), R"({"text":"kept"})");
    // A 32-byte hash in Base64 takes 11 groups of 4 characters, which is 44.
    EXPECT_EQ(Preferences::Get().GetString("STSYSahashData").size(), 44U);
    // The stored hash stays as it was, so it no longer matches the text and the model starts again
    // as "fresh".
    Preferences::Get().SetString("STSYSedited", R"({"text":"cheat"})");
    Restart();

    EXPECT_EQ(Get("a").text, "kept");
    EXPECT_EQ(Get("edited").text, "fresh");
    EXPECT_EQ(Get("secret", true).text, "hidden");
    EXPECT_THROW(Get(""), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(_system->LoadingModelAsync<Note>("a", false)), NotSupportedError);

    _system->DeletePersistStorage("any");
    EXPECT_FALSE(Preferences::Get().HasKey("STSYSa"));
}

TEST_F(PreferenceStorageTest, AFailedSaveIsReportedAndThrownAndLeavesTheModelChanged) {
    _system->LogErrorListener().Add({this, [this](const std::string& text) { _reports.push_back(text); }});
    const Note& note = Get("a");
    // A directory under the file's name makes the write fail; the file goes first, as no directory
    // can be created over it.
    std::filesystem::remove(DataFolder() / "preferences.json");
    std::filesystem::create_directories(DataFolder() / "preferences.json");

    EXPECT_THROW(_system->ForceSave(), std::system_error);
    EXPECT_THROW(_system->StorageUpdate(16), std::system_error);
    // The interval is 15, so the 16 above made a save due, but 1 more after that failure does not:
    // hence two reports, not three.
    EXPECT_NO_THROW(_system->StorageUpdate(1));
    EXPECT_EQ(_reports.size(), 2U);
    EXPECT_TRUE(note.IsChanged());
    EXPECT_TRUE(_system->IsSaveFailing());

    std::filesystem::remove(DataFolder() / "preferences.json");
    _system->ForceSave();
    EXPECT_FALSE(_system->IsSaveFailing());
}

TEST_F(PreferenceStorageTest, OnlyIntegersFloatsAndTextsAreKept) {
    _system->SetValue<std::int16_t>("short", 7);
    _system->SetValue("float", 0.5f);
    _system->SetValue("text", "a");
    _system->SetValue<std::int64_t>("long", 7);
    _system->SetValue("flag", true);

    EXPECT_EQ(_system->GetValue<std::int16_t>("short", 0), 7);
    EXPECT_EQ(_system->GetValue("float", 0.0f), 0.5f);
    EXPECT_EQ(_system->GetValue("text", ""), "a");
    // The default of 3 comes back, not the 7 that was set.
    EXPECT_EQ(_system->GetValue<std::int64_t>("long", 3), 3);
    EXPECT_FALSE(_system->GetValue("flag", false));
    _system->DeleteValue<bool>("short");
    EXPECT_EQ(_system->GetValue("short", 1), 1);
}

}  // namespace
