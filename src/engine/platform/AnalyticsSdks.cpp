#include "engine/platform/AnalyticsSdks.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Codec.h"
#include "engine/core/Errors.h"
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
        json.Key("fields");
        json.BeginObject();
        WriteFields(json, custom);
        json.EndObject();
    }
    json.EndObject();
    Write(json.Result() + '\n');
}

void AnalyticsJournal::Write(const std::string& line) {
    const std::filesystem::path path = Application::Current().DataFolder() / "analytics.jsonl";
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + line.size() > MAX_BYTES) {
        _file.close();
        std::filesystem::rename(path, path.string() + ".1", error);
    }
    if (!_file.is_open()) {
        std::filesystem::create_directories(path.parent_path(), error);
        _file.open(path, std::ios::app);
    }
    if (_file << line << std::flush) return;
    _file.close();
    if (!std::exchange(_hasFailed, true)) Log::Warning("Cannot write {}", path.string());
}

void GameAnalyticsSdk::Initialize() {
    if (!std::exchange(_isInitialized, true)) Send("initialize", {});
}

void GameAnalyticsSdk::RequestTrackingAuthorization(ITrackingListener& listener) {
    Jobs::PostToMainThread({&listener, &ITrackingListener::GameAnalyticsATTListenerNotDetermined});
}

void GameAnalyticsSdk::NewDesignEvent(std::string_view name, std::optional<float> value,
                                      const AnalyticsFields& customFields) {
    for (const auto& field : customFields) {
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
    if (!_dimension01.empty()) fields.emplace_back("dimension01", _dimension01);
    Application::System<AnalyticsJournal>().Append("GameAnalytics", kind, fields, custom);
}

void FacebookSdk::Init(Action<> onInitComplete, Action<bool> onHideGame) {
    GameShownChanged.Add(std::move(onHideGame));
    Jobs::PostToMainThread({this, [this, onInitComplete] {
                                _isInitialized = true;
                                onInitComplete();
                            }});
}

void FacebookSdk::ActivateApp() { Application::System<AnalyticsJournal>().Append("Facebook", "activate", {}); }

}  // namespace Engine
