#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Task.h"

namespace Engine {

/// A zip file of content files, held in memory. Nothing in it is ever written to disk.
/// References in its JSON files lead to the built-in resources.
class Bundle final : public Asset {
public:
    /// The bytes of each file, by its path in lower case.
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Reads the file on a worker thread. Null, after an error line, if it is missing or damaged, or if `crc` is
    /// neither 0 nor the CRC-32 of the whole file.
    static Task<Ref<Bundle>> LoadAsync(std::string name, std::filesystem::path file, std::uint32_t crc);

    /// The names that a manifest bundle lists in its "manifest.json": `{"bundles": ["ui"]}`. Throws `ContentError`.
    static std::vector<std::string> ReadManifest(const std::filesystem::path& file);

    /// An asset's name or path as bundles spell it: in lower case.
    static std::string KeyOf(std::string_view name);

    explicit Bundle(Entries entries) : _entries(std::move(entries)) {}

    std::vector<std::string> AssetPaths() const;

    /// By its path or its file name, in any case. Null if it is absent or of another type; a damaged one is null too,
    /// after an error line.
    Object* LoadAsset(std::string_view name, const TypeInfo& wanted);
    /// The same in a later frame; null if the bundle is gone by then.
    static Task<Ref<Object>> LoadAssetAsync(Ref<Bundle> bundle, std::string name, const TypeInfo& wanted);

    /// Destroys the bundle at once and, if asked, what was loaded from it.
    void Unload(bool unloadAllObjects);

private:
    Entries _entries;
    std::map<std::string, Ref<Object>> _loaded;
};

}  // namespace Engine
