/*
 * Joins the time system, which knows the remote time and the deadlines, to the stored model that
 * keeps them between runs. The constructor requests the model, registers the time sources and
 * starts a routine that advances the remote time and regularly asks for a new one. `OnDataLoad`
 * hands the saved deadlines to the time system, and has to run before a method that uses
 * `_dataModel`. A deadline is one shared object in both places, so moving it only requires marking
 * the model as changed.
 */
#include "services/time/TimeService.h"

#include "engine/assets/Resources.h"
#include "services/time/TimeSettings.h"
#include "services/time/TimeSources.h"

namespace Services::Core::TimeCenter {

using Abstraction::IAppService;
using Korvane::StorageDomain::Abstraction::IStorage;
using Korvane::TimeDomain::DateTime;
using Korvane::TimeDomain::TimeSpan;
using Korvane::TimeDomain::Abstraction::ITime;
using Korvane::TimeDomain::Data::DefaultTimeData;

namespace {

constexpr float ADVANCE_INTERVAL = 0.5f;

}  // namespace

void TimeService::Describe(TypeBuilder<TimeService>& type) {
    type.Constructor<ITime&, IStorage&, IEvent&, ITaskRunner&, IAppService&>();
}

TimeService::TimeService(ITime& time, IStorage& storage, IEvent& eventController, ITaskRunner& taskRunner,
                         IAppService& appService)
    : _time(&time), _appService(&appService) {
    storage.LoadingModelAsync<TimeDataModel>(TimeDataModel::FILE_NAME, TimeDataModel::IS_ENCRYPT,
                                             {this, &TimeService::OnDataLoad});
    ListenToEvent(&eventController, EEventType::OnApplicationStateChange, Bind(this, &TimeService::AppStateChange));

    const TimeSettings& settings = *Engine::Resources::Load<TimeSettings>(TimeSettings::RESOURCE_NAME);
    // The time system asks its sources in turn, in this order. They are registered before the
    // routine starts, because a refresh without a source throws.
    time.RegisterTimeUpdateApi(std::make_unique<ZoneNowApi>(settings.zoneNowHost));
    time.RegisterTimeUpdateApi(std::make_unique<UtcClockApi>(settings.utcClockHost));
    time.RegisterTimeUpdateApi(std::make_unique<UnixTimeApi>(settings.unixTimeHost));
    time.RegisterTimeUpdateApi(std::make_unique<TimezoneApi>(settings.timezoneHost));
    taskRunner.StartRoutineTask(TimeUpdate());
}

// The remote time counts only when it is at least a minute ahead of the device. With the device at
// 12:00:00, a remote 12:01:00 is returned, but for 12:00:59 or 11:00:00 the result is the device's
// time.
DateTime TimeService::UtcNow() const {
    const DateTime device = DateTime::UtcNow();
    const std::optional<DateTime> remote = _time->RemoteDateTime();
    return remote && *remote - device >= TIME_IGNORE_THRESHOLD ? *remote : device;
}

// Negative once the deadline has passed, and -1 second for an unknown key.
TimeSpan TimeService::RemainTime(const std::string& key) const {
    return key.empty() ? TimeSpan() : _time->TimeOffset(key);
}

bool TimeService::StartTime(const std::string& key, TimeSpan offset) {
    TimeDataModel& model = *_dataModel;
    const auto data = std::make_shared<DefaultTimeData>(DateTime::UtcNow() + offset);
    // A key that exists already is refused before the model is touched, so its running deadline
    // stays as it is.
    if (!_time->AddNewTime(key, data)) return false;
    model.AddItem(key, data);
    return true;
}

// Adds to what is left. With 40 seconds left, an offset of 60 gives 100 seconds from now; a
// deadline that passed 10 seconds ago counts as zero left and gives 60.
void TimeService::RefreshTime(const std::string& key, TimeSpan offset) {
    if (key.empty()) return;
    const TimeSpan remain = std::max(RemainTime(key), TimeSpan());
    // `remain` is not negative here, so the subtraction cannot overflow, and the sum below cannot
    // exceed the maximum.
    if (offset > TimeSpan::max() - remain) throw std::out_of_range("The timer would never end");
    if (!MoveDeadline(key, remain + offset)) StartTime(key, offset);
}

// Replaces what is left instead of adding to it: with 40 seconds left, an offset of 60 gives 60.
// `StartTime` fails only for a known key, which is then moved.
void TimeService::UpdateTime(const std::string& key, TimeSpan offset) {
    if (!key.empty() && !StartTime(key, offset)) MoveDeadline(key, offset);
}

void TimeService::UpdateFestivalIdelCoin(DateTime date) {
    _dataModel->SetFestivalIdleDate(date);
    // Setting this date does not mark the model by itself.
    _dataModel->SetAsChange();
}

bool TimeService::MoveDeadline(const std::string& key, TimeSpan fromNow) {
    if (!_time->UpdateTime(key, fromNow)) return false;
    _dataModel->SetAsChange();
    return true;
}

void TimeService::OnDataLoad(TimeDataModel& model) {
    _dataModel = model;
    // Unused slots have an empty ID, which `MentionTime` skips. Two slots with the same ID make it
    // throw.
    for (int i = 0; i < model.DataCount(); ++i) _time->MentionTime(model.Item(i).Id(), model.Item(i).Data());
    model.SetMinDate(std::max(model.MinDate(), DateTime::UtcNow()));
}

void TimeService::AppStateChange(bool hasFocus) {
    if (!hasFocus) return;
    // The remote time advances by frame time alone, so it may lag after a spell in the background.
    // It is dropped until a source answers.
    _time->ClearRemoteDate();
    ForceUpdateRemoteTime();
}

Routine TimeService::TimeUpdate() {
    while (!Engine::Application::Current().IsQuitRequested()) {
        AdvanceRemoteTime();
        co_await Engine::WaitForEndOfFrame();

        _updateBuffer += Time::DeltaTime();
        // Without internet the buffer keeps growing, so the request goes out on the first frame
        // after the connection returns.
        if (_updateBuffer > FETCHING_TIME_UPDATE_INTERVAL && _appService->IsInternetAvailable()) {
            _updateBuffer = 0;
            _time->UpdateBaseTime(false, FETCHING_TIME_RETRY_COUNT);
        }
    }
}

void TimeService::AdvanceRemoteTime() {
    const std::optional<DateTime> remote = _time->RemoteDateTime();
    if (!remote) return;
    _startTime += Time::DeltaTime();
    if (_startTime <= ADVANCE_INTERVAL) return;

    // The whole sum is spent and reset at once. With frames of 0.2 seconds, the third reaches 0.6
    // and moves the remote time by 0.6 seconds. The minimum stops the addition at the largest
    // date.
    const auto elapsed = round<TimeSpan>(std::chrono::duration<double>(std::exchange(_startTime, 0.0f)));
    _time->OverrideMinDate(*remote + std::min(elapsed, DateTime::MaxValue() - *remote));
}

}  // namespace Services::Core::TimeCenter
