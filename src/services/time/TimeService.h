/*
 * Declares the service through which the game starts, extends and ends named timers and reads the
 * current time. Most calls go straight to the time system; those about idle rewards go to the
 * stored model, and those that change a deadline touch both. `_dataModel` is filled by
 * `OnDataLoad`, so the calls that use it depend on the load having finished.
 */
#pragma once

#include "frame/Prelude.h"
#include "frame/app/IAppService.h"
#include "services/time/ITimeService.h"
#include "services/time/TimeDataModel.h"
#include "storage/IStorage.h"

namespace Services::Core::TimeCenter {

/// Keeps the time system's remote time fresh, and its deadlines saved. It needs the resource "TimeSettings".
class TimeService final : public Object, public Abstraction::ITimeService {
public:
    // Attempts in all, the first included. With four sources, the fifth attempt returns to the one
    // that was asked first.
    static constexpr int FETCHING_TIME_RETRY_COUNT = 5;
    static constexpr float FETCHING_TIME_UPDATE_INTERVAL = 5;  ///< Seconds.
    // How far the remote time must be ahead of the device before `UtcNow` prefers it.
    static constexpr std::chrono::minutes TIME_IGNORE_THRESHOLD{1};

    static void Describe(TypeBuilder<TimeService>& type);

    TimeService(Korvane::TimeDomain::Abstraction::ITime& time, Korvane::StorageDomain::Abstraction::IStorage& storage,
                IEvent& eventController, ITaskRunner& taskRunner, Abstraction::IAppService& appService);

    bool IsTimeValid() const override { return _time->IsBaseTimeValid(); }
    bool HasRemoteTime() const override { return _time->RemoteDateTime().has_value(); }
    DateTime DefaultIdleCoin() const override { return _dataModel->IdleCoinTime(); }
    DateTime UtcNow() const override;
    DateTime FestivalIdleCoin() const override { return _dataModel->FestivalIdleDate(); }

    TimeSpan RemainTime(const std::string& key) const override;
    bool StartTime(const std::string& key, TimeSpan offset) override;
    void RefreshTime(const std::string& key, TimeSpan offset) override;
    bool HasKey(const std::string& key) const override { return _time->HasKey(key); }
    void UpdateIdelCoin(DateTime date) override { _dataModel->SetIdleCoinTime(date); }
    void UpdateTime(const std::string& key, TimeSpan offset) override;
    // Moves the deadline to now but keeps the key: `HasKey` still holds and `StartTime` still
    // refuses it, while `RefreshTime` and `UpdateTime` can set it running again.
    bool EndTime(const std::string& key) override { return MoveDeadline(key, TimeSpan()); }
    // While a request is on its way this sends no second one, but gives the running one its full
    // number of attempts again.
    void ForceUpdateRemoteTime() override { _time->UpdateBaseTime(true, FETCHING_TIME_RETRY_COUNT); }
    void UpdateFestivalIdelCoin(DateTime date) override;

private:
    using TimeDataModel = Korvane::TimeDomain::Data::TimeDataModel;

    void OnDataLoad(TimeDataModel& model);
    void AppStateChange(bool hasFocus);
    Routine TimeUpdate();
    void AdvanceRemoteTime();
    /// False for an unknown key.
    bool MoveDeadline(const std::string& key, TimeSpan fromNow);

    Korvane::TimeDomain::Abstraction::ITime* _time;
    Abstraction::IAppService* _appService;
    Ref<TimeDataModel> _dataModel;
    float _startTime = 0;     ///< Game time that the remote time has not been advanced by yet.
    float _updateBuffer = 0;  ///< Game time since the last refresh.
};

}  // namespace Services::Core::TimeCenter
