/*
 * Holds the named deadlines and an estimate of the real time that comes from online sources.
 * `UpdateBaseTime` asks one source, and `OnSourceAnswer` takes the time, asks the next source or
 * gives up, then reports through `OnTimeUpdate`. Between answers, `OverrideMinDate` carries the
 * estimate forward.
 */
#include "services/time/TimeSystem.h"

#include "engine/platform/Device.h"

namespace Korvane::TimeDomain {

using namespace Abstraction;
using std::chrono::seconds;

namespace {

constexpr int DEFAULT_THRESHOLD = -30;

}  // namespace

void TimeSystem::Describe(TypeBuilder<TimeSystem>& type) { type.Constructor<ITimeSystemConfig*>(); }

TimeSystem::TimeSystem(const ITimeSystemConfig* config)
    : RemoteAndStaticThreshold(config != nullptr ? config->RemoteAndStaticTimeThreshold() : DEFAULT_THRESHOLD) {}

// Holds while the device is less than the threshold ahead of the remote time. With -30 and a
// remote 12:00:00, a device at 12:00:29 passes and one at 12:00:30 does not. Without a remote time
// it is false.
bool TimeSystem::IsBaseTimeValid() const {
    return _minDataTime && *_minDataTime - DateTime::UtcNow() > seconds(RemoteAndStaticThreshold);
}

DateTime TimeSystem::BaseUtcNow() const {
    return _minDataTime && !IsBaseTimeValid() ? *_minDataTime : DateTime::UtcNow();
}

void TimeSystem::RegisterTimeUpdateApi(std::unique_ptr<IDateTimeApi> api) {
    if (!api) throw Engine::NullReferenceError("There is no time source to register");
    _apiList.push_back(std::move(api));
}

// Moves an existing remote time forward only; it neither creates one nor sets it back.
void TimeSystem::OverrideMinDate(DateTime date) {
    if (_minDataTime && date > *_minDataTime) _minDataTime = date;
}

void TimeSystem::MentionTime(const std::string& id, std::shared_ptr<ITimeData> data) {
    if (!id.empty() && !AddNewTime(id, std::move(data))) {
        throw Engine::DuplicateKeyError(fmt::format("There already is a deadline \"{}\"", id));
    }
}

TimeSpan TimeSystem::TimeOffset(const std::string& key) const {
    const std::optional<DateTime> end = FindDate(key);
    // An unknown key looks like a deadline that passed a second ago; `HasKey` tells them apart.
    return end ? *end - BaseUtcNow() : seconds(-1);
}

bool TimeSystem::AddNewTime(const std::string& key, std::shared_ptr<ITimeData> data) {
    if (!data) throw Engine::NullReferenceError(fmt::format("The deadline \"{}\" has no date", key));
    return _startTimeTable.try_emplace(key, std::move(data)).second;
}

bool TimeSystem::UpdateTime(const std::string& key, TimeSpan fromNow) {
    return HasKey(key) && UpdateTime(key, BaseUtcNow() + fromNow);
}

bool TimeSystem::UpdateTime(const std::string& key, DateTime date) {
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end()) return false;
    found->second->SetEndDate(date);
    return true;
}

std::optional<DateTime> TimeSystem::FindDate(const std::string& key) const {
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end()) return std::nullopt;
    return found->second->EndDate();
}

void TimeSystem::UpdateBaseTime(bool isForce, int retryCount) {
    // A forced call renews the attempts even while a request is running; an unforced one then
    // changes nothing.
    if (isForce || !_isCheckingTime) _retryCount = retryCount;
    if (_isCheckingTime) return;
    if (!Engine::Device::IsNetworkReachable()) {
        OnTimeUpdate(ETimeUpdateState::NoInternet);
        return;
    }
    if (_apiList.empty()) throw Engine::NullReferenceError("No time source is registered");
    // Set before the request, so that an answer given during the call can clear it again.
    _isCheckingTime = true;
    _apiList[_apiIndex]->GetDateTime({this, &TimeSystem::OnSourceAnswer});
}

void TimeSystem::OnSourceAnswer(bool isSuccess, DateTime utc) {
    // Moves on after a success too, which spreads the requests over the sources.
    _apiIndex = (_apiIndex + 1) % _apiList.size();
    _isCheckingTime = false;

    if (isSuccess) {
        // Compared with the last online answer, not with the advanced estimate. After an answer of
        // 12:00:00 and an estimate of 12:00:07, a new answer of 12:00:05 is taken and corrects the
        // estimate.
        if (utc > _lastValidOnlineDate) _minDataTime = _lastValidOnlineDate = utc;
        _retryCount = 0;
        // A count of 5 allows five failures: the first four lead to another request, the fifth
        // reports `Failed`.
        OnTimeUpdate(ETimeUpdateState::Success);
    } else if (--_retryCount > 0) {
        UpdateBaseTime(false, _retryCount);
    } else {
        OnTimeUpdate(ETimeUpdateState::Failed);
    }
}

}  // namespace Korvane::TimeDomain
