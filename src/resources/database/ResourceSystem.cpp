/*
 * Loads the listed resources once, then answers lookups by name from tables in memory. The
 * constructor starts the load; its callback fills the tables, registers the variables with the
 * remote handler and lowers `_counter`, which both waiting methods watch through `IsLoad`.
 * Integers are stored shifted and shifted back on reading, and a remote value wins over a stored
 * one. Until the load has ended, the tables may still be empty.
 */
#include "resources/database/ResourceSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "resources/database/Collections.h"
#include "resources/database/DefaultResourceLoader.h"

namespace Korvane::ResourceDomain::Core {

using namespace Abstraction;
using Data::ResourceData;
using Engine::Sprite;

namespace {

// Any kind of object other than these three makes the reference cast throw `std::bad_cast`, which
// ends `FillTables` at that entry.
const std::string& NameOf(const Object& object) {
    if (const auto* asset = Cast<const Asset>(&object)) return asset->Name();
    if (const auto* component = Cast<const Component>(&object)) return component->Name();
    return dynamic_cast<const SceneObject&>(object).Name();
}

template <class Table, class Value>
void AddOnce(Table& table, const std::string& name, const Value& value) {
    if (!table.try_emplace(name, value).second) {
        Log::Error("{} lists \"{}\" twice; the first one counts", ResourceData::RESOURCES_PATH, name);
    }
}

}  // namespace

void ResourceSystem::Describe(TypeBuilder<ResourceSystem>& type) {
    type.Constructor<IRemoteDataHandler*, IContentDownloder*, IResourceConfig&, IResourceLoader*>();
}

ResourceSystem::ResourceSystem(IRemoteDataHandler* remoteDataHandler, IContentDownloder* downloadContentHandler,
                               IResourceConfig& resourceConfig, IResourceLoader* resourceLoader)
    : _resourceConfig(&resourceConfig), _downloadContent(downloadContentHandler), _remoteData(remoteDataHandler) {
    LoadContentBundles();

    DefaultResourceLoader defaultLoader({this, &ResourceSystem::OnPersistDataRefused});
    IResourceLoader& loader = resourceLoader != nullptr ? *resourceLoader : defaultLoader;
    // Raised before the loader runs, because a loader may call back within the call and
    // `OnPersistDataLoad` lowers the count again.
    ++_counter;
    loader.LoadResourceAsync({this, &ResourceSystem::OnPersistDataLoad});
}

Task<> ResourceSystem::WaitForLoading() {
    while (!IsLoad()) {
        const Task<> pause = Engine::Delay(LOADING_POLL_INTERVAL);
        co_await pause;
    }
    // Missing data leaves the tables empty; damaged data would start a game whose every lookup misses.
    if (_refusal) throw Engine::ContentError(*_refusal);
    CheckBuiltInResources();
}

void ResourceSystem::CheckBuiltInResources() {
    // Code asks for these by name, some only deep into play, as the first merge drags a stand-in ant: a damaged one
    // would strand the campaign there, so each is checked now, in name order.
    std::error_code unreadable;
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception, and nothing is checked.
    for (const auto& entry : std::filesystem::directory_iterator(
             Engine::Application::Current().ContentFolder() / "resources", unreadable)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    for (const std::string& name : names) Engine::Resources::Check(name);
}

// Only waits for the load, frame by frame: unlike `WaitForLoading` it neither throws the refusal
// nor checks the built-in resources.
Routine ResourceSystem::WaitForLoadingRoutine() {
    while (!IsLoad()) co_await Engine::NextFrame();
}

Object* ResourceSystem::FindDataObject(std::string_view key) const {
    const auto found = _objectCollectionTable.find(key);
    if (found != _objectCollectionTable.end()) return found->second;
    Log::Error("{} , Data Collection not found", key);
    return nullptr;
}

std::optional<VariableValue> ResourceSystem::FindVariable(std::string_view variableKey) const {
    const auto found = _variableTable.find(variableKey);
    // The remote handler is asked only about names in the table, so it can change a variable but
    // not add one.
    if (found == _variableTable.end()) return std::nullopt;

    const StoredVariable& stored = found->second;
    if (_remoteData != nullptr) {
        // The index of the stored alternative serves as the kind, so `EVariableKind` must keep the
        // order of the alternatives in `StoredVariable`. A remote value is returned unshifted.
        auto overriding = _remoteData->TryGetValue(variableKey, static_cast<EVariableKind>(stored.index()));
        if (overriding) return overriding;
    }
    // Undoes the shift of `FillTables`: with a shift of 3, 5 is stored as 40 and read as 5.
    // `Shift` must give the same number both times.
    if (const auto* shifted = std::get_if<std::int64_t>(&stored)) return static_cast<int>(*shifted >> Shift());
    if (const auto* number = std::get_if<float>(&stored)) return *number;
    return std::get<std::string>(stored);
}

Ref<Sprite> ResourceSystem::GetSpriteFromCollection(std::string_view key, int index) const {
    const ISpriteCollection* collection = RequireSpriteCollection(key);
    return collection != nullptr ? collection->GetSpriteByIndex(index) : nullptr;
}

int ResourceSystem::SpriteCollectionItemCount(std::string_view key) const {
    const ISpriteCollection* collection = RequireSpriteCollection(key);
    return collection != nullptr ? collection->ItemCount() : -1;
}

Ref<Sprite> ResourceSystem::GetPersistSprite(std::string_view key) const {
    const auto found = _persistSpriteTable.find(key);
    return found != _persistSpriteTable.end() ? found->second : nullptr;
}

// Null for an unknown key as well as for an entry of another type; `RequireSpriteCollection` tells
// the two apart.
Ref<ISpriteCollection> ResourceSystem::FindSpriteCollection(std::string_view key) const {
    const auto found = _objectCollectionTable.find(key);
    if (found == _objectCollectionTable.end()) return nullptr;
    return found->second.As<Data::SpriteCollection>();
}

const ISpriteCollection* ResourceSystem::RequireSpriteCollection(std::string_view key) const {
    if (!_objectCollectionTable.contains(key)) {
        Log::Error("{} , SpriteCollection not found", key);
        return nullptr;
    }
    const ISpriteCollection* collection = FindSpriteCollection(key);
    if (collection == nullptr) throw Engine::InvalidCastError(fmt::format("{} is not a SpriteCollection", key));
    return collection;
}

void ResourceSystem::OnPersistDataLoad(Ref<ResourceData> data) {
    // Whatever goes wrong in here, start-up must not be left waiting.
    if (_downloadContent != nullptr) {
        Log::Guard([&] {
            _downloadContent->Initialization(data ? data->MainServerAddess() : "", data && data->IsAutoDonwload());
        });
    }
    if (data) {
        // Guarded apart from the other steps, so after a failure the variables stored so far still
        // get registered.
        Log::Guard([&] { FillTables(*data); });
        Engine::Resources::Release(*data);
    }
    if (_remoteData != nullptr) Log::Guard([this] { _remoteData->RegisterData(_variableTable); });
    // Comes last, so that whoever waits on `IsLoad` finds the tables filled.
    --_counter;
}

void ResourceSystem::FillTables(const ResourceData& data) {
    for (const Ref<Sprite>& sprite : data.PersistSprites()) {
        if (sprite) AddOnce(_persistSpriteTable, sprite->Name(), sprite);
    }
    for (const Ref<Object>& object : data.AssetObjects()) {
        if (object) AddOnce(_objectCollectionTable, NameOf(*object), object);
    }
    // The three lists share one table and the first entry stays, so a text wins over a float and a
    // float over an integer.
    for (const auto& text : data.StringVars()) AddOnce(_variableTable, text.Name(), text.Variable());
    for (const auto& number : data.FloatVars()) AddOnce(_variableTable, number.Name(), number.Variable());
    for (const auto& integer : data.IntVars()) {
        // Widened before the shift, as an `int` moved by up to 31 bits still fits into 64.
        AddOnce(_variableTable, integer.Name(), std::int64_t{integer.Variable()} << Shift());
    }
}

// Keeps the shift within 0 to 31: a count of 35 gives 3.
int ResourceSystem::Shift() const { return _resourceConfig->ShiftCount() & 31; }

}  // namespace Korvane::ResourceDomain::Core
