/*
 * Loads a zip file of content into memory and makes assets from its entries on demand. LoadAsync
 * reads, checks and unpacks the whole file in a job, and builds the Bundle only once that is done.
 * LoadAsset then finds an entry by its lower-case key, imports it through Resources at the first
 * request and keeps a reference for the next. Unload gives up the bundle and, if asked, what those
 * references lead to.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>

#include "engine/assets/JsonMapper.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TreeReader.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"

namespace Engine {

namespace {

/// A few kilobytes of zip can claim any size.
constexpr std::uint64_t MAX_UNPACKED_BYTES = 512 << 20;

struct Manifest {
    static void Describe(TypeBuilder<Manifest>& type) { type.Field("bundles", &Manifest::bundles); }

    std::vector<std::string> bundles;
};

std::string UnpackEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    // Asking for one byte more reaches the entry's end, where its own checksum is tested.
    std::string bytes(entry.size + 1, '\0');
    const auto read = [&](std::size_t at) { return zip_fread(file.get(), bytes.data() + at, bytes.size() - at); };
    // For a stated size of 100 the buffer takes 101: the first read must give exactly 100 and the
    // second 0. A longer entry gives 101 at once and is refused.
    if (!file || read(0) != static_cast<zip_int64_t>(entry.size) || read(entry.size) != 0) {
        throw ContentError(fmt::format("{} is damaged", entry.name));
    }
    bytes.pop_back();
    return bytes;
}

Bundle::Entries Unpack(const std::string& bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        bytes.empty() ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr), &zip_discard);
    if (!archive) {
        // An opened archive owns the source; when opening failed or was not tried, it is still
        // ours to free.
        zip_source_free(source);
        throw ContentError("expected a zip file");
    }

    Bundle::Entries entries;
    std::uint64_t room = MAX_UNPACKED_BYTES;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0) throw ContentError(zip_strerror(archive.get()));
        if (std::string_view(entry.name).ends_with('/')) continue;
        // Tested before unpacking, as UnpackEntry allocates the stated size. All entries share the
        // room: after one of 300 MiB, 212 MiB are left.
        if (entry.size > room) throw ContentError("it unpacks to more than a bundle may hold");
        room -= entry.size;
        // Of names that differ only in case, the first in the archive is kept.
        entries.try_emplace(Bundle::KeyOf(entry.name), UnpackEntry(archive.get(), entry));
    }
    return entries;
}

Bundle::Entries ReadEntries(const std::filesystem::path& file, std::uint32_t crc) {
    try {
        const std::string bytes = Files::Read(file);
        if (crc != 0 && crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != crc) {
            throw ContentError("its CRC is not the one in its manifest");
        }
        return Unpack(bytes);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

Task<Ref<Bundle>> Bundle::LoadAsync(std::string name, std::filesystem::path file, std::uint32_t crc) {
    // Shared with the job, so the entries stay valid for it even if this coroutine is gone first.
    const auto entries = std::make_shared<Entries>();
    const Task<bool> reading =
        Jobs::Run([entries, file, crc] { return Log::Guard([&] { *entries = ReadEntries(file, crc); }); });
    const bool isRead = co_await reading;
    if (!isRead) co_return nullptr;

    Bundle& bundle = Resources::Create<Bundle>(std::move(*entries));
    bundle.SetName(std::move(name));
    co_return bundle;
}

std::vector<std::string> Bundle::ReadManifest(const std::filesystem::path& file) {
    Entries entries = ReadEntries(file, 0);
    try {
        return JsonMapper::FromJson<Manifest>(entries["manifest.json"]).bundles;
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}/manifest.json: {}", file.string(), error.what()));
    }
}

std::string Bundle::KeyOf(std::string_view name) {
    std::string key(name);
    for (char& letter : key) {
        // Letters beyond A to Z keep their bytes, whatever the locale.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return key;
}

std::vector<std::string> Bundle::AssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : _entries) paths.push_back(path);
    return paths;
}

Object* Bundle::LoadAsset(std::string_view name, const TypeInfo& wanted) {
    const std::string key = KeyOf(name);
    // The slash keeps icon.png from matching myicon.png. If several folders hold that file name,
    // the first in key order is taken.
    const auto entry = std::ranges::find_if(
        _entries, [&](const auto& other) { return other.first == key || other.first.ends_with('/' + key); });
    if (entry == _entries.end()) return nullptr;

    Ref<Object>& loaded = _loaded[entry->first];
    // Empty at the first request, and also after a failed import, which is then tried again.
    if (!loaded) {
        Log::Guard([&] { loaded = Resources::Import(Name() + '/' + entry->first, entry->second, wanted); });
    }
    return loaded ? SelectAs(*loaded, wanted) : nullptr;
}

// Static and given a Ref, because the bundle may be unloaded during the wait. The name is copied,
// but wanted stays a reference and must outlive the wait.
Task<Ref<Object>> Bundle::LoadAssetAsync(Ref<Bundle> bundle, std::string name, const TypeInfo& wanted) {
    const Task<> nextFrame = CompletedTask();
    co_await nextFrame;
    co_return bundle ? bundle->LoadAsset(name, wanted) : nullptr;
}

void Bundle::Unload(bool unloadAllObjects) {
    if (unloadAllObjects) {
        for (const auto& [path, object] : _loaded) {
            if (SceneObject* root = object.As<SceneObject>()) Destroy(*root);
            if (const Asset* asset = object.As<Asset>()) Resources::Release(*asset);
        }
    }
    // Comes last because it destroys this object, and _loaded with it.
    Resources::Release(*this);
}

}  // namespace Engine
