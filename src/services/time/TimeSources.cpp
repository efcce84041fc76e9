/*
 * Fetches the time over HTTP and turns each source's reply into a `DateTime`. `GetDateTime` sends
 * the request and passes a successful body to the subclass's `Read`; an error status, an empty
 * result and a `ContentError` all end as a false answer.
 */
#include "services/time/TimeSources.h"

#include <charconv>

#include "engine/assets/JsonMapper.h"
#include "engine/platform/HttpClient.h"
#include "services/time/TimeReplies.h"

namespace Services::Core::TimeCenter {

using Engine::HttpResponse;
using Engine::JsonMapper::FromJson;
using Korvane::TimeDomain::DateTime;
using std::chrono::seconds;

void HttpTimeSource::GetDateTime(Action<bool, DateTime> onDone) {
    const auto answer = [this, onDone](const HttpResponse& response) {
        std::optional<DateTime> time;
        try {
            if (response.IsSuccess()) time = Read(response.body);
        } catch (const Engine::ContentError&) {
            // One failed attempt like any other: the next source is asked.
        }
        // Called outside the `try`, so an error thrown by the receiver is not mistaken for a bad
        // reply. On failure the device's time only fills the argument.
        onDone(time.has_value(), time.value_or(DateTime::UtcNow()));
    };
    Engine::HttpClient::Current().Get(_url, {this, answer});
}

std::optional<DateTime> ZoneNowApi::Read(std::string_view reply) const {
    return DateTime::Parse(FromJson<ZoneNowApiDto>(reply).dateTime.value_or(""), DateTime::Zone::Ignore);
}

std::optional<DateTime> UtcClockApi::Read(std::string_view reply) const {
    return DateTime::Parse(FromJson<UtcClockApiDto>(reply).currentDateTime.value_or(""), DateTime::Zone::ConvertToUtc);
}

std::optional<DateTime> UnixTimeApi::Read(std::string_view reply) const {
    const std::string text = FromJson<UnixTimeApiDto>(reply).UnixTimeStamp.value_or("");
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The number must take up the whole text: an empty one, trailing characters or a count beyond
    // 64 bits give no time.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

    // Compared in seconds: in ticks, a large count would overflow.
    const DateTime epoch = DateTime::UnixEpoch();
    // Negative, as it lies before 1970. The cast cuts toward zero, so neither limit falls outside
    // what a `DateTime` holds.
    const seconds earliest = duration_cast<seconds>(DateTime() - epoch);
    const seconds latest = duration_cast<seconds>(DateTime::MaxValue() - epoch);
    if (seconds(count) < earliest || seconds(count) > latest) return std::nullopt;
    return epoch + seconds(count);
}

std::optional<DateTime> TimezoneApi::Read(std::string_view reply) const {
    return DateTime::Parse(FromJson<TimezoneApiDto>(reply).utc_datetime.value_or(""), DateTime::Zone::ConvertToUtc);
}

}  // namespace Services::Core::TimeCenter
