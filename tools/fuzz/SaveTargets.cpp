/*
 * Feeds damaged saves to the record loaders and to the database parser. Each run starts from an
 * undamaged example that the constructor built, damages a copy, writes the result to one file in
 * the target's folder and has it read. An error caught by Log::Guard is an allowed refusal, but
 * what was accepted must come out the same when it is saved, read and saved again.
 */
#include <nlohmann/json.hpp>

#include "Target.h"
#include "gameplay/missions/MissionDataModel.h"
#include "gameplay/progression/models/CurrencyDataModel.h"
#include "gameplay/progression/models/ProgressDataModel.h"
#include "gameplay/progression/models/SettingDataModel.h"
#include "gameplay/progression/models/SwarmDataModel.h"
#include "gameplay/progression/models/SwarmUpgradeDataModel.h"
#include "gameplay/progression/models/UpgradeDataModel.h"
#include "services/time/TimeDataModel.h"
#include "storage/database/StorageDatabase.h"
#include "storage/records/CryptographyHandlers.h"
#include "storage/records/DefaultJsonHandler.h"
#include "storage/records/FileHandler.h"
#include "storage/records/Record.h"

namespace Fuzz {

namespace {

using namespace Korvane::StorageDomain;
using namespace Korvane::StorageDomain::Core;
using Abstraction::IStorageItem;

const std::string KEY(24, '7');
const std::string IV(16, '3');

/// The text of a model is damaged before it is hashed or enciphered, or the file's bytes afterwards.
class RecordTarget final : public Target {
public:
    explicit RecordTarget(const std::filesystem::path& folder) : _path(folder / "Record.bin") {
        AddModels<Services::Data::Mission::MissionDataModel, Services::Data::CurrencyDataModel,
                  Services::Data::ProgressDataModel, Services::Data::SettingDataModel,
                  Services::Data::Merge::SwarmDataModel, Services::Data::Swarm::SwarmUpgradeDataModel,
                  Services::Data::UpgradeDataModel, Korvane::TimeDomain::Data::TimeDataModel>();
        // Learn keeps pointers into _models, so it waits until the vector has stopped growing; a
        // later emplace_back could move the documents and leave those pointers dangling.
        for (const auto& [type, document] : _models) _mutator.Learn(document);
    }

private:
    template <class... Models>
    void AddModels() {
        for (const TypeInfo* type : {&TypeOf<Models>()...}) {
            const std::unique_ptr<Object> model = type->Create();
            Cast<IStorageItem>(model.get())->Initialization();
            _models.emplace_back(type, Json::parse(TextOf(*model)));
        }
    }

    void RunOnce() override {
        // The pair is copied, so the damage stays out of _models and out of what the mutator has
        // learnt. The order of the draws decides what a run number means: one draw more or less
        // changes the input that it replays.
        auto [type, document] = _mutator.Pick(_models);
        if (!_mutator.OneIn(3)) _mutator.MutateJson(document);
        std::string text = ToText(document);
        if (_mutator.OneIn(4)) _mutator.MutateBytes(text);

        const bool isEncrypted = _mutator.OneIn(4);
        const auto encoding = static_cast<Encoding>(_mutator.Below(5));
        std::ostringstream ciphertext;
        if (isEncrypted) _cipher.EncryptStream(Encode(text, encoding), KEY, IV, ciphertext);
        // The hash is taken of the text after its damage, so the two agree unless the bytes are
        // damaged below.
        std::string bytes = isEncrypted ? ciphertext.str() : Record::WriteHashed({_cipher.HashInput(text, KEY), text});
        if (_mutator.OneIn(3)) _mutator.MutateBytes(bytes);
        WriteInput(_path, bytes);

        std::shared_ptr<Object> model;
        // Each reader has its own guard, so that an error from one does not keep the file from the
        // next.
        Log::Guard([&] { FileHandler::LoadDataStringFile(_path); });
        Log::Guard([&] { FileHandler::LoadFile(_path); });
        Log::Guard([&] {
            model = isEncrypted ? _files.LoadEncryptedData(encoding, _path, KEY, IV, *type)
                                : _files.LoadData(_path, KEY, *type);
        });
        if (!model || Cast<IStorageItem>(model.get())->IsInvalid()) return;
        const std::string saved = TextOf(*model);
        // There is no guard here: an error while reading back the model's own text leaves RunOnce
        // and fails the run.
        Promise(TextOf(*_json.Deserialize(saved, *type)) == saved, "a model that was read can be saved and read again");
    }

    std::string TextOf(Object& model) const { return _json.Serialize(*Cast<IStorageItem>(&model)); }

    std::string _path;
    Managements::Handlers::Json::DefaultJsonHandler _json;
    NewDefaultCryptographyHandler _cipher;
    // Takes _json and _cipher, so it has to be declared after them.
    FileHandler _files{_json, &_cipher};
    std::vector<std::pair<const TypeInfo*, Json>> _models;
};

class DatabaseTarget final : public Target {
public:
    explicit DatabaseTarget(const std::filesystem::path& folder) : _path(folder / "Database.bin") {
        using Value = StorageDatabase::Value;
        for (const Value& value : {Value("Ant \U0001F41C"), Value(""), Value(INT32_MIN), Value(1.5e-7f), Value(true)}) {
            for (const char* key : {"a", "volume"}) _example.Set(key, value);
        }
    }

private:
    void RunOnce() override {
        std::string bytes = _example.ToText();
        _mutator.MutateBytes(bytes);
        if (_mutator.OneIn(4)) {
            // The byte order mark is added before encoding, so it comes out in the chosen
            // encoding; half of these inputs are then damaged once more.
            bytes = Encode("\uFEFF" + bytes, static_cast<Encoding>(_mutator.Below(5)));
            if (_mutator.OneIn(2)) _mutator.MutateBytes(bytes);
        }
        // Parse takes the bytes from memory. The file is what remains if it crashes, so it is
        // written first.
        WriteInput(_path, bytes);

        std::string saved;
        if (!Log::Guard([&] { saved = StorageDatabase::Parse(bytes).ToText(); })) return;
        Promise(StorageDatabase::Parse(saved).ToText() == saved, "what was read can be saved and read again");
    }

    std::string _path;
    StorageDatabase _example;
};

}  // namespace

std::unique_ptr<Target> MakeRecordTarget(const std::filesystem::path& folder) {
    return std::make_unique<RecordTarget>(folder);
}

std::unique_ptr<Target> MakeDatabaseTarget(const std::filesystem::path& folder) {
    return std::make_unique<DatabaseTarget>(folder);
}

}  // namespace Fuzz
