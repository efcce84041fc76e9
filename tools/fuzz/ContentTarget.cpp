/*
 * Runs the game on content in which one file has been damaged. The constructor copies the content,
 * parses its documents and teaches them to the mutator. Each run then picks or makes up a file,
 * writes a damaged version into the copy, and either plays the game or loads that file in a new
 * application. Afterwards the file is restored from the original folder, so damage doesn't pile up
 * from run to run. The parsed documents are shared with the mutator and have to stay as they were
 * read.
 */
#include <cstring>
#include <nlohmann/json.hpp>

#include "Target.h"
#include "engine/Prelude.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Files.h"
#include "engine/core/RegisteredTypes.h"
#include "engine/platform/Folders.h"
#include "engine/render/Model.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "startup/Game.h"

namespace Fuzz {

namespace {

namespace fs = std::filesystem;
namespace Game = Managements::Core::Game;
using Engine::Application;
using Engine::Resources;

const std::string MADE_UP = "resources/MadeUp.json";

// Resources are loaded by path without extension, so "models/ants/a.glb" becomes "models/ants/a".
// The same form is used to look up a file's users.
std::string NameOf(const std::string& file) { return fs::path(file).replace_extension(); }

void Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Application::Current().Step(seconds);
}

/// Works on a copy of the game's content, of which one file at a time is damaged.
class ContentTarget final : public Target {
public:
    ContentTarget(const fs::path& folder, ContentUse use)
        : _settings{.contentFolder = folder / "content", .dataFolder = folder / "data"}, _use(use) {
        // Types have to be registered before the list of them is fetched on the next line.
        Game::RegisterTypes();
        _types = Engine::RegisteredTypes();
        // Clears what an earlier session left, so that the copy matches the original.
        fs::remove_all(_settings.contentFolder);
        fs::copy(_original, _settings.contentFolder, fs::copy_options::recursive);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_original)) {
            const std::string file = entry.path().lexically_relative(_original);
            if (file.ends_with(".glb")) _models.push_back(file);
            if (file.ends_with(".json")) _documents[file] = Json::parse(Engine::Files::Read(entry));
        }
        // Directory order is unspecified. Sorting gives the mutator the same list to pick from
        // each time, as the map already does for documents.
        std::ranges::sort(_models);
        for (auto& [file, document] : _documents) {
            _mutator.Learn(document);
            // Every string counts, whether or not it names a file. A file that holds a text twice
            // is listed twice and so is picked more often.
            for (const auto& [key, value] : ValuesIn(document)) {
                if (value->is_string()) _users[value->get<std::string>()].push_back(file);
            }
        }
    }

private:
    void RunOnce() override {
        std::string file = _use == ContentUse::Models ? _mutator.Pick(_models) : _mutator.Pick(_documents).first;
        if (_use == ContentUse::Documents && _mutator.OneIn(4)) file = MADE_UP;
        WriteInput(_settings.contentFolder / file, _use == ContentUse::Models ? DamagedModel(file) : DamagedText(file));
        // Removes what the previous run saved, so that each run starts without stored data.
        fs::remove_all(_settings.dataFolder);
        {
            Application application(_settings);
            Log::Guard([&] { _use == ContentUse::Game ? Play() : Use(file); });
            application.Quit();
        }
        // The made-up file has no original to restore. It stays in the copy until the next made-up
        // document overwrites it.
        if (file != MADE_UP) WriteInput(_settings.contentFolder / file, Engine::Files::Read(_original / file));
    }

    std::string DamagedText(const std::string& file) {
        // This is a copy. Damaging the stored document itself would spoil later runs and the
        // examples that the mutator points to.
        Json document = file == MADE_UP ? MadeUp() : _documents[file];
        // Most damage in a full game changes numbers only, three times in four against once in two
        // for single files, which keeps the document's structure. In the other case a made-up
        // document is left as it is.
        if (!_mutator.OneIn(_use == ContentUse::Game ? 4 : 2)) {
            _mutator.MutateNumbers(document);
        } else if (file != MADE_UP) {
            _mutator.OneIn(2) ? Extend(document) : _mutator.MutateJson(document);
        }
        std::string text = ToText(document);
        // Damage to the finished text can also break the JSON syntax, which changes to the
        // document can't do.
        if (_mutator.OneIn(20)) _mutator.MutateBytes(text);
        return text;
    }

    /// An asset of any class, or an object with any components.
    Json MadeUp() {
        // For a type that isn't an asset, the pick only decides the branch: AddComponent draws its
        // own types.
        const TypeInfo& type = *_mutator.Pick(_types);
        Json document = Json::object();
        if (type.IsAsset) {
            document["type"] = type.Name;
            AddFields(type, document);
            return document;
        }
        if (_mutator.OneIn(2)) document["rect"] = Json::object();
        do AddComponent(document);
        while (_mutator.OneIn(2));
        return document;
    }

    /// Sets fields that the file leaves alone, or adds a component.
    void Extend(Json& document) {
        // Collects objects whose key is a registered type, which can take fields, and objects with
        // components, marked by a null type. One object may be listed as both. The pointers lead
        // into `document`, so only one place is changed before they are dropped.
        std::vector<std::pair<const TypeInfo*, Json*>> places;
        for (const auto& [key, value] : ValuesIn(document)) {
            if (!value->is_object()) continue;
            if (const TypeInfo* type = Engine::TypeRegistry::Find(key)) places.emplace_back(type, value);
            if (value->contains("components")) places.emplace_back(nullptr, value);
        }
        if (places.empty()) return _mutator.MutateJson(document);
        const auto [type, place] = _mutator.Pick(places);
        type != nullptr ? AddFields(*type, *place) : AddComponent(*place);
    }

    // Draws until it hits a component, so at least one must be registered. The suffix keeps the
    // new entry apart from one under the bare type name, but adding the same type again replaces
    // the earlier addition.
    void AddComponent(Json& object) {
        const TypeInfo* type = nullptr;
        while (type == nullptr || !type->IsComponent) type = _mutator.Pick(_types);
        Json& fields = object["components"][type->Name + "#added"] = Json::object();
        AddFields(*type, fields);
    }

    void AddFields(const TypeInfo& type, Json& fields) {
        // Stops with a chance of one in three before each field, which gives two on average and
        // often none. A name drawn twice keeps its later value.
        while (!type.Fields.empty() && !_mutator.OneIn(3)) {
            const std::string& name = _mutator.Pick(type.Fields)->Name;
            Json value = _mutator.ValueFor(name);
            if (_mutator.OneIn(3)) _mutator.MutateJson(value);
            fields[name] = value;
        }
    }

    // The text starts at byte 20 and its length is stored at byte 12. When 100 bytes of text
    // become 120, everything behind them moves by 20 and 120 is written back, or a reader would
    // cut the text short.
    std::string DamagedModel(const std::string& file) {
        constexpr std::size_t lengthAt = 12;
        constexpr std::size_t textAt = 20;
        std::string bytes = Engine::Files::Read(_original / file);
        if (_mutator.OneIn(3)) {
            _mutator.MutateBytes(bytes);
            return bytes;
        }
        std::uint32_t length = 0;
        std::memcpy(&length, &bytes[lengthAt], sizeof(length));
        Json document = Json::parse(bytes.substr(textAt, length));
        _mutator.OneIn(2) ? _mutator.MutateNumbers(document) : _mutator.MutateJson(document);
        const std::string text = ToText(document);
        bytes.replace(textAt, length, text);
        length = text.size();
        std::memcpy(&bytes[lengthAt], &length, sizeof(length));
        return bytes;
    }

    static void Play() {
        Game::Launch();
        // Forty frames of 0.3 add up to 12 seconds of game time.
        Step(40, 0.3f);
    }

    /// Loads the file, and then what refers to it, until there is something to run.
    void Use(std::string file) {
        if (file.ends_with(".glb") && !Resources::Load<Engine::Model>(NameOf(file))) return;
        // A model or a plain asset can't be spawned, so the search moves to a random file that
        // mentions its name, and gives up when there is none. At most three files are tried.
        for (int depth = 0; depth < 3 && !Spawn(file); ++depth) {
            const auto users = _users.find(NameOf(file));
            if (users == _users.end()) return;
            file = _mutator.Pick(users->second);
        }
        Step(4, 0.02f);
        Step(2, 0.3f);
    }

    // Returns false when the file holds neither a scene nor an object, which sends Use on to a
    // file that mentions it.
    static bool Spawn(const std::string& file) {
        if (file.starts_with("scenes/")) {
            Engine::SceneLoader::Get().LoadScene(fs::path(file).stem());
            return true;
        }
        const Ref<SceneObject> original = Resources::Load<SceneObject>(NameOf(file));
        if (!original) return false;
        // Only objects with a RectTransform get a canvas as parent; others are created with a null
        // parent.
        Ref<Transform> parent;
        if (original->GetComponent<Engine::RectTransform>()) {
            parent = Engine::Instantiate(Resources::Load<Transform>("templates/ui/Canvas"));
        }
        Engine::Instantiate(original, parent)->SetActive(true);
        return true;
    }

    const fs::path _original = fs::canonical(Engine::Folders::Content(Game::PROGRAM_NAME));
    Engine::ApplicationSettings _settings;
    ContentUse _use;
    std::vector<const TypeInfo*> _types;
    // The undamaged documents by relative path. The mutator keeps pointers into them, so they must
    // neither change nor go away while it is in use.
    std::map<std::string, Json> _documents;
    std::vector<std::string> _models;
    std::map<std::string, std::vector<std::string>> _users;  ///< For each text in the content, the files that hold it.
};

}  // namespace

std::unique_ptr<Target> MakeContentTarget(const fs::path& folder, ContentUse use) {
    return std::make_unique<ContentTarget>(folder, use);
}

}  // namespace Fuzz
