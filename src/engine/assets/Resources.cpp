/*
 * Turns names and in-place definitions into assets and object trees, and remembers by file what it
 * has read. Loading by name goes through `Fetch`, which looks in `_byFile` before it gives a raw
 * file to `Decode` or a JSON one to `ReadDocument`. References met while fields are read come back
 * through `Resolve`, so loading is recursive and a file can be asked for while it is still being
 * read. `_assets` owns the assets, while `_byFile` only refers to them and to the roots of
 * templates.
 */
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/TreeReader.h"
#include "engine/core/Files.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

/// An asset that is written in place and extends the file that holds it would nest without end.
constexpr int MAX_NESTED_ASSETS = 32;

class AssetContext final : public ReadContext {
public:
    explicit AssetContext(std::string place, int depth = 0) : ReadContext(std::move(place), true), Depth(depth) {}

    // Keeps asset fields on the same lookup as all others; `Resolve` gets back to this context
    // through the reader, to learn its depth.
    Object& Resolve(const JsonReader& reference, const TypeInfo& wanted) override {
        return Resources::Get().Resolve(reference, wanted);
    }

    const int Depth;  ///< How many assets that are written in place lead here.
};

}  // namespace

std::string Resources::FileOf(const Object& loaded) {
    for (const auto& [file, known] : Get()._byFile) {
        if (known.Get() == &loaded) return file;
    }
    return {};
}

// Only the owner goes. The entry in `_byFile` stays with an empty reference, which `Fetch` takes
// as not read.
void Resources::Release(const Asset& asset) {
    std::erase_if(Get()._assets, [&asset](const auto& owned) { return owned.get() == &asset; });
}

void Resources::Release(std::string_view name) {
    // Compared without extension, as the asset may come from a raw file or from JSON: "sounds/hit"
    // matches "sounds/hit.ogg" and "sounds/hit.json". Releasing inside the loop leaves `_byFile`
    // itself unchanged, so the iteration stays valid.
    const std::filesystem::path wanted = ContentDocument::FileOf(name, "");
    for (const auto& [file, loaded] : Get()._byFile) {
        const Asset* asset = loaded.As<Asset>();
        if (asset != nullptr && std::filesystem::path(file).replace_extension() == wanted) Release(*asset);
    }
}

Object& Resources::Resolve(const JsonReader& reference, const TypeInfo& wanted) {
    Object* found = nullptr;
    if (reference.IsObject()) {
        // Directly inside a scene or template there is no asset context, so the count starts at 1;
        // inside an asset it is one more than the holder's. Depth 32 still loads and 33 fails.
        const auto* outer = dynamic_cast<const AssetContext*>(&reference.Context());
        AssetContext context(reference.Place(), outer != nullptr ? outer->Depth + 1 : 1);
        if (context.Depth > MAX_NESTED_ASSETS) reference.Fail("the asset contains itself");
        const Json definition = ContentDocument::Unfold(reference);
        // Local, so an in-place asset never enters `_byFile` and each reading of the definition
        // makes an asset of its own.
        Ref<Object> loaded;
        found = &ReadAsset(JsonReader(definition, context), &wanted, loaded);
    } else {
        std::string_view name = reference.Text();
        // The "@" tells a resource from an object of the tree in `TreeReader::Resolve`; it is no
        // part of the file name.
        if (name.starts_with('@')) name.remove_prefix(1);
        found = Fetch(name, wanted);
        if (found == nullptr) reference.Fail(fmt::format("there is no {} named \"{}\"", wanted.Name, name));
    }
    Object* match = SelectAs(*found, wanted);
    if (match == nullptr) reference.Expect("a " + wanted.Name);
    return *match;
}

Object* Resources::Load(std::string_view name, const TypeInfo& wanted) {
    Object* found = nullptr;
    Log::Guard([&] { found = Read(name, wanted); });
    return found;
}

Object* Resources::Read(std::string_view name, const TypeInfo& wanted) {
    Object* found = Get().Fetch(name, wanted);
    return found != nullptr ? SelectAs(*found, wanted) : nullptr;
}

void Resources::Check(std::string_view name) {
    const auto known = Get()._byFile.find(ContentDocument::FileOf(name, ".json"));
    // Returning here keeps the release below from freeing an asset that others already use.
    if (known != Get()._byFile.end() && known->second) return;
    if (const auto* asset = Cast<const Asset>(Get().Fetch(name, TypeOf<Object>()))) Release(*asset);
}

// The name is taken by value because the coroutine needs it after the wait; `wanted` is only
// referred to and must live that long.
Task<Ref<Object>> Resources::LoadAsync(std::string name, const TypeInfo& wanted) {
    const Task<> nextFrame = CompletedTask();
    co_await nextFrame;
    co_return Load(name, wanted);
}

Ref<Object> Resources::Import(const std::string& file, std::string bytes, const TypeInfo& wanted) {
    const std::filesystem::path path(file);
    // The extension is compared with its dot and by case: ".ogg" matches, ".OGG" does not.
    if (std::ranges::count(wanted.Format.Extensions, path.extension().string()) > 0) {
        return Get().Decode(file, std::move(bytes), wanted);
    }
    if (path.extension() != ".json") return nullptr;

    const Json written = ParseJson(bytes, file, true);
    ReadContext context(file, true);
    Json document = ContentDocument::Unfold(JsonReader(written, context));
    // The file as written decides, not the unfolded document, where a name may have come in from
    // the base. A "hut.json" without a name of its own becomes "hut".
    if (!written.contains("name")) document["name"] = path.stem().string();
    Ref<Object> loaded;
    return Get().ReadDocument(file, document, loaded);
}

Object* Resources::Fetch(std::string_view name, const TypeInfo& wanted) {
    std::vector<std::string> extensions = wanted.Format.Extensions;
    // Last, so that a raw file wins over a JSON file of the same name.
    extensions.emplace_back(".json");
    for (const std::string& extension : extensions) {
        const std::string file = ContentDocument::FileOf(name, extension);
        if (const auto known = _byFile.find(file); known != _byFile.end() && known->second) return known->second;
        if (!ContentDocument::Exists(file)) continue;
        // The map's own entry is handed down, so a reference that leads back to this file finds
        // the object instead of reading it again. Nested loads may insert meanwhile, which leaves
        // references into a `std::map` valid.
        if (extension == ".json") return &ReadDocument(file, ContentDocument::Read(file), _byFile[file]);
        Object& asset = Decode(file, Files::Read(Application::Current().ContentFolder() / file), wanted);
        return _byFile[file] = asset;
    }
    return nullptr;
}

Object& Resources::Decode(const std::string& file, std::string bytes, const TypeInfo& type) {
    const std::filesystem::path path(file);
    try {
        Asset& asset = Adopt(type.Format.Decode(std::move(bytes), path.extension().string()));
        asset.SetName(path.stem());
        return asset;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

Object& Resources::ReadDocument(const std::string& file, const Json& document, Ref<Object>& loaded) {
    try {
        if (document.contains("type")) {
            AssetContext context(file);
            return ReadAsset(JsonReader(document, context), nullptr, loaded);
        }
        TreeReader reader(file);
        // Set before `Finish` reads the fields, so that a template can refer to itself.
        loaded = reader.AddRoot(document);
        reader.Finish();
        return *loaded;
    } catch (...) {
        // Otherwise the next `Fetch` would hand out something half-read or destroyed instead of
        // reading the file again.
        loaded = nullptr;
        throw;
    }
}

Asset& Resources::ReadAsset(const JsonReader& definition, const TypeInfo* defaultType, Ref<Object>& loaded) {
    const TypeInfo* type = defaultType;
    // A written type takes precedence over the default, which only in-place assets have, from the
    // field that holds them.
    if (definition.Has("type")) type = TypeRegistry::Find(definition.Member("type").Text());
    if (type == nullptr || !type->IsAsset || !type->Constructor) {
        definition.Member("type").Expect("the name of an asset class");
    }

    Asset& asset = Adopt(type->Create());
    loaded = asset;
    if (definition.Has("name")) asset.SetName(definition.Member("name").Text());
    type->ReadFields(InstanceOf(asset), definition, {"type", "name", "extends"});
    try {
        // Runs once all fields are read. A `std::logic_error`, which includes
        // `std::invalid_argument` and `std::out_of_range`, becomes an error at the definition's
        // place.
        asset.OnLoaded();
    } catch (const std::logic_error& refusal) {
        definition.Fail(refusal.what());
    }
    return asset;
}

Asset& Resources::Adopt(std::unique_ptr<Object> asset) {
    // The cast is unchecked, so callers must pass an asset. References to it survive growth of the
    // vector, which moves only the pointers.
    return static_cast<Asset&>(*_assets.emplace_back(std::move(asset)));
}

}  // namespace Engine
