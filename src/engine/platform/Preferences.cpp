/*
 * Holds typed values by key in memory and keeps them in a JSON file. The constructor loads the
 * file, setters and deletions change only the map and mark it as changed, and Save writes it all
 * out, at the latest on quitting. One mutex guards the map and the flag.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Codec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {

Preferences::Preferences() : _file(Application::Current().DataFolder() / FILE_NAME) {
    Application::Current().Quitting.Add({this, [this] { Log::Guard([this] { Save(); }); }});
    if (Files::IsMissing(_file)) return;
    try {
        Load();
    } catch (const std::exception& error) {
        // Load adds entries one at a time, so a failure halfway would leave some of them behind.
        _values.clear();
        Files::KeepAside(_file, error.what());
    }
}

template <class T>
T Preferences::Find(std::string_view key, T fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // The kind must match exactly and nothing is converted: after SetInt("a", 3), GetFloat("a", 1)
    // returns 1, though HasKey("a") is true.
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Find(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Find(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Find(key, std::move(fallback));
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

void Preferences::SetInt(std::string key, int value) { Set(std::move(key), value); }
void Preferences::SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }

void Preferences::SetFloat(std::string key, float value) {
    // JSON has no way to write infinities or NaN.
    if (!std::isfinite(value)) throw std::invalid_argument("The preference " + key + " must be a finite number");
    Set(std::move(key), value);
}

void Preferences::Set(std::string key, Value value) {
    const std::scoped_lock lock(_mutex);
    // Replaces a value of any kind, and counts as a change even if the new value equals the old.
    _values.insert_or_assign(std::move(key), std::move(value));
    _isChanged = true;
}

void Preferences::DeleteKey(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    _isChanged |= _values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    const std::scoped_lock lock(_mutex);
    _isChanged |= !_values.empty();
    _values.clear();
}

void Preferences::Save() {
    // The lock is held during the write, so no other thread can make a change that the last line
    // would then mark as saved. A write that throws leaves the flag set, and the next Save tries
    // again.
    const std::scoped_lock lock(_mutex);
    if (!_isChanged) return;
    JsonWriter json;
    json.BeginObject();
    for (const auto& [key, value] : _values) {
        json.Key(key);
        std::visit([&json]<class T>(const T& held) { Codec<T>::Write(json, held); }, value);
    }
    json.EndObject();
    Application::Current().RequireDataFolder();
    std::filesystem::create_directories(_file.parent_path());
    Files::WriteAtomically(_file, json.Result());
    _isChanged = false;
}

void Preferences::Load() {
    // Takes no lock: it runs only in the constructor, before another thread can have the object.
    ReadContext context(_file.string(), false);
    const Json document = ParseJson(Files::ReadRegular(_file, MAX_FILE_BYTES), context.Place);
    JsonReader(document, context).ForEachMember([this](const std::string& key, const JsonReader& json) {
        // The JSON value decides the kind: a text becomes a string, 3 an int and 3.5 a float. The
        // placeholder selects the variant's type, and the visit then reads into it. Anything that
        // is neither text nor integer is read as a float.
        Value value = json.IsText() ? Value(std::string()) : json.Value().is_number_integer() ? Value(0) : Value(0.0f);
        std::visit([&json]<class T>(T& held) { Codec<T>::Read(json, held); }, value);
        _values.emplace(key, std::move(value));
    });
}

}  // namespace Engine
