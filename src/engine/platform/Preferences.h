#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Application.h"

namespace Engine {

/// Texts, integers and floats by key, kept in "preferences.json" in the data folder. A key that holds another kind of
/// value reads as missing. Once the main thread has used it, any thread may.
class Preferences final : public Subsystem {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";
    /// The most that the file may hold. The game keeps a few short values in it, but a storage of preferences keeps
    /// every record there as well.
    static constexpr std::size_t MAX_FILE_BYTES = 16 << 20;

    static Preferences& Get() { return Application::System<Preferences>(); }

    /// A damaged file is reported and moved aside, and the store starts empty.
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string key, int value);
    /// Throws for infinities and NaN.
    void SetFloat(std::string key, float value);
    void SetString(std::string key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Replaces the file atomically if anything has changed; throws if it cannot. Quitting saves too.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Find(std::string_view key, T fallback) const;
    void Set(std::string key, Value value);
    void Load();

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
};

}  // namespace Engine
