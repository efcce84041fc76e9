/*
 * Turns the events of two analytics back ends into lines of JSON in a local journal. An event call
 * gathers its fields and hands them to AnalyticsJournal::Append, which builds the line, and Write
 * then decides whether it reaches the disk, cutting or rotating the files first where needed.
 * GameAnalyticsSdk drops events until Initialize has run, while FacebookSdk sends its event
 * without that condition. A disk error ends in a log line within Write, so callers need not handle
 * it.
 */
#include "engine/platform/AnalyticsSdks.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Codec.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

void WriteFields(JsonWriter& json, const AnalyticsFields& fields) {
    for (const auto& [key, value] : fields) {
        json.Key(key);
        std::visit([&json]<class T>(const T& held) { Codec<T>::Write(json, held); }, value);
    }
}

}  // namespace

void AnalyticsJournal::Append(std::string_view service, std::string_view kind, const AnalyticsFields& fields,
                              const AnalyticsFields& custom) {
    JsonWriter json;
    json.BeginObject();
    json.Key("time");
    json.Integer(std::time(nullptr));
    WriteFields(json, {{"service", std::string(service)}, {"kind", std::string(kind)}});
    WriteFields(json, fields);
    if (!custom.empty()) {
        // Custom fields nest under a key of their own, so that a custom "name" cannot clash with
        // the event's own "name".
        json.Key("fields");
        json.BeginObject();
        WriteFields(json, custom);
        json.EndObject();
    }
    json.EndObject();
    Write(json.Result() + '\n');
}

void AnalyticsJournal::GiveWayToSaves(bool isSavingShortOfSpace) {
    // Only the change from false to true goes on to delete: a repeated true returns here, and a
    // false merely lets Write work again.
    if (std::exchange(_isGivingWay, isSavingShortOfSpace) || !isSavingShortOfSpace) return;
    const std::filesystem::path& folder = Application::Current().DataFolder();
    std::error_code unremoved;
    for (const std::string_view name : {ROTATED_FILE_NAME, FILE_NAME})
        std::filesystem::remove(folder / name, unremoved);
    Log::Warning("{} is emptied, and written to again only once the saves have room: they come first",
                 (folder / FILE_NAME).string());
}

void AnalyticsJournal::Write(const std::string& line) {
    if (_isGivingWay) return;
    const std::filesystem::path folder = Application::Current().DataFolder();
    const std::filesystem::path path = folder / FILE_NAME;
    try {
        Application::Current().RequireDataFolder();
        std::filesystem::create_directories(folder);
        if (std::filesystem::space(folder).available < ROOM_FOR_SAVES_BYTES) return;
        // An older game's journal grew without end; this one's never passes its bound.
        if (!_isWithinBound) {
            for (const std::string_view name : {FILE_NAME, ROTATED_FILE_NAME}) CutToBound(folder / name);
            // Set only after both cuts, so a cut that throws is tried again at the next line.
            _isWithinBound = true;
        }
        // False means that the line does not fit: 200 bytes after 999,900 would pass 1,000,000, so
        // the file is rotated and the line starts a new one.
        if (AppendInPlace(path, line)) return;
        Rotate(path, folder / ROTATED_FILE_NAME);
        // A line longer than a whole file is left out.
        AppendInPlace(path, line);
    } catch (const std::exception& error) {
        // Only the first failure is logged; the flag is not reset, so a disk that stays broken
        // does not fill the log with one warning per event.
        if (!std::exchange(_hasFailed, true)) Log::Warning("Cannot write {}: {}", path.string(), error.what());
    }
}

bool AnalyticsJournal::AppendInPlace(const std::filesystem::path& path, const std::string& line) {
    try {
        return Files::AppendRegular(path, line, MAX_BYTES);
    } catch (const Files::NotARegularFileError& error) {
        Files::KeepAside(path, error.what());
        return Files::AppendRegular(path, line, MAX_BYTES);
    }
}

void AnalyticsJournal::Rotate(const std::filesystem::path& path, const std::filesystem::path& rotated) {
    // A file replaces a link or a pipe without following it, but not a folder.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(rotated))) {
        Files::KeepAside(rotated, "it is a folder");
    }
    std::filesystem::rename(path, rotated);
}

void AnalyticsJournal::CutToBound(const std::filesystem::path& path) {
    std::error_code unknown;
    // Nothing is read through a link or another name of a file elsewhere: the append keeps such a file aside, and the
    // rotation replaces it.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, unknown))) return;
    // A failed count comes back as the largest number, not 1, so an unknown file is left alone as
    // well.
    if (std::filesystem::hard_link_count(path, unknown) != 1) return;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    // The error is tested first because a failed file_size also gives the largest number, which
    // would pass for an oversized file.
    if (unknown || size <= MAX_BYTES) return;
    // One byte more than is kept shows whether the first line kept is whole.
    std::string newest = Files::ReadRegularTail(path, MAX_BYTES + 1);
    const std::size_t end = newest.find('\n');
    // The cut ends at the first line break. With a bound of 6, the tail "b\nc\nde\n" of 7 bytes
    // loses "b\n" and keeps 5; if the extra byte is itself the break, only it goes and all 6 stay.
    // Without any break nothing is kept.
    newest.erase(0, end == std::string::npos ? newest.size() : end + 1);
    Files::WriteAtomically(path, newest);
    Log::Warning("{} held {} bytes, more than the {} that it may, and is cut to its newest {}", path.string(), size,
                 MAX_BYTES, newest.size());
}

void GameAnalyticsSdk::Initialize() {
    // The flag is set before Send, which would otherwise drop this very event.
    if (!std::exchange(_isInitialized, true)) Send("initialize", {});
}

void GameAnalyticsSdk::RequestTrackingAuthorization(ITrackingListener& listener) {
    Jobs::PostToMainThread({&listener, &ITrackingListener::GameAnalyticsATTListenerNotDetermined});
}

void GameAnalyticsSdk::NewDesignEvent(std::string_view name, std::optional<float> value,
                                      const AnalyticsFields& customFields) {
    for (const auto& field : customFields) {
        // A key counts itself once, so more than 1 means a repeat. The check runs before Send, so
        // a repeated key throws even while events are being dropped.
        if (std::ranges::count(customFields, field.first, &AnalyticsFields::value_type::first) > 1) {
            throw DuplicateKeyError("The field " + field.first + " is given twice");
        }
    }
    AnalyticsFields fields{{"name", std::string(name)}};
    if (value) fields.emplace_back("value", *value);
    Send("design", std::move(fields), customFields);
}

void GameAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                           std::string_view progression02, std::optional<int> score) {
    AnalyticsFields fields{{"status", EnumName(status)}, {"progression01", std::string(progression01)}};
    if (!progression02.empty()) fields.emplace_back("progression02", std::string(progression02));
    if (score) fields.emplace_back("score", *score);
    Send("progression", std::move(fields));
}

void GameAnalyticsSdk::NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                        std::string_view itemType, std::string_view itemId) {
    Send("resource", {{"flow", EnumName(flow)},
                      {"currency", std::string(currency)},
                      {"amount", amount},
                      {"itemType", std::string(itemType)},
                      {"itemId", std::string(itemId)}});
}

void GameAnalyticsSdk::Send(std::string_view kind, AnalyticsFields fields, const AnalyticsFields& custom) const {
    if (!_isInitialized) return;
    // Read at the time of sending, so a dimension set later marks only the events after it.
    if (!_dimension01.empty()) fields.emplace_back("dimension01", _dimension01);
    Application::System<AnalyticsJournal>().Append("GameAnalytics", kind, fields, custom);
}

void FacebookSdk::Init(Action<> onInitComplete, Action<bool> onHideGame) {
    GameShownChanged.Add(std::move(onHideGame));
    Jobs::PostToMainThread({this, [this, onInitComplete] {
                                // Set before the callback, so that code in it already sees
                                // IsInitialized as true.
                                _isInitialized = true;
                                onInitComplete();
                            }});
}

void FacebookSdk::ActivateApp() { Application::System<AnalyticsJournal>().Append("Facebook", "activate", {}); }

}  // namespace Engine
