#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/TreeReader.h"
#include "engine/core/Files.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

class AssetContext final : public ReadContext {
public:
    explicit AssetContext(std::string place) : ReadContext(std::move(place), true) {}

    Object& Resolve(const JsonReader& reference, const TypeInfo& wanted) override {
        return Resources::Get().Resolve(reference, wanted);
    }
};

}  // namespace

void Resources::Release(const Asset& asset) {
    std::erase_if(Get()._assets, [&asset](const auto& owned) { return owned.get() == &asset; });
}

Object& Resources::Resolve(const JsonReader& reference, const TypeInfo& wanted) {
    Object* found = nullptr;
    if (reference.IsObject()) {
        const Json definition = ContentDocument::Unfold(reference);
        AssetContext context(reference.Place());
        Ref<Object> loaded;
        found = &ReadAsset(JsonReader(definition, context), &wanted, loaded);
    } else {
        std::string_view name = reference.Text();
        if (name.starts_with('@')) name.remove_prefix(1);
        found = Fetch(name, wanted);
        if (found == nullptr) reference.Fail(fmt::format("there is no {} named \"{}\"", wanted.Name, name));
    }
    Object* match = SelectAs(*found, wanted);
    if (match == nullptr) reference.Expect("a " + wanted.Name);
    return *match;
}

Object* Resources::TryLoad(std::string_view name, const TypeInfo& wanted) {
    Object* found = nullptr;
    Log::Guard([&] { found = Fetch(name, wanted); });
    return found != nullptr ? SelectAs(*found, wanted) : nullptr;
}

Object* Resources::Fetch(std::string_view name, const TypeInfo& wanted) {
    std::vector<std::string> extensions = wanted.Format.Extensions;
    extensions.emplace_back(".json");
    for (const std::string& extension : extensions) {
        const std::string file = ContentDocument::FileOf(name, extension);
        if (const auto known = _byFile.find(file); known != _byFile.end() && known->second) return known->second;
        if (!ContentDocument::Exists(file)) continue;
        return extension == ".json" ? &ReadDocument(file) : &Decode(file, extension, wanted);
    }
    return nullptr;
}

Object& Resources::Decode(const std::string& file, const std::string& extension, const TypeInfo& type) {
    try {
        Asset& asset = Adopt(type.Format.Decode(Files::Read(Application::Current().ContentFolder() / file), extension));
        asset.SetName(std::filesystem::path(file).stem());
        _byFile[file] = asset;
        return asset;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

Object& Resources::ReadDocument(const std::string& file) {
    const Json document = ContentDocument::Read(file);
    Ref<Object>& loaded = _byFile[file];
    try {
        if (document.contains("type")) {
            AssetContext context(file);
            return ReadAsset(JsonReader(document, context), nullptr, loaded);
        }
        TreeReader reader(file);
        loaded = reader.AddRoot(document);
        reader.Finish();
        return *loaded;
    } catch (...) {
        loaded = nullptr;
        throw;
    }
}

Asset& Resources::ReadAsset(const JsonReader& definition, const TypeInfo* defaultType, Ref<Object>& loaded) {
    const TypeInfo* type = defaultType;
    if (definition.Has("type")) type = TypeRegistry::Find(definition.Member("type").Text());
    if (type == nullptr || !type->IsAsset || !type->Constructor) {
        definition.Member("type").Expect("the name of an asset class");
    }

    Asset& asset = Adopt(type->Create());
    loaded = asset;
    if (definition.Has("name")) asset.SetName(definition.Member("name").Text());
    type->ReadFields(InstanceOf(asset), definition, {"type", "name", "extends"});
    try {
        asset.OnLoaded();
    } catch (const std::logic_error& refusal) {
        definition.Fail(refusal.what());
    }
    return asset;
}

Asset& Resources::Adopt(std::unique_ptr<Object> asset) {
    return static_cast<Asset&>(*_assets.emplace_back(std::move(asset)));
}

}  // namespace Engine
