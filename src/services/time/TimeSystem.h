/*
 * Declares the store of deadlines and of the remote time. Deadlines are shared with whoever added
 * them, so a date set here is seen there as well. One request at most is under way, and its
 * outcome is announced by a signal.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/core/SharedSignal.h"
#include "services/time/ITime.h"

namespace Korvane::TimeDomain {

class TimeSystem final : public Object, public Abstraction::ITime {
public:
    static void Describe(TypeBuilder<TimeSystem>& type);

    /// `config` may be null.
    explicit TimeSystem(const Abstraction::ITimeSystemConfig* config);

    bool IsBaseTimeValid() const override;
    std::optional<DateTime> RemoteDateTime() const override { return _minDataTime; }
    DateTime BaseUtcNow() const override;
    void RegisterTimeUpdateApi(std::unique_ptr<Abstraction::IDateTimeApi> api) override;
    void OverrideMinDate(DateTime date) override;

    void MentionTime(const std::string& id, std::shared_ptr<Abstraction::ITimeData> data) override;
    TimeSpan TimeOffset(const std::string& key) const override;
    bool AddNewTime(const std::string& key, std::shared_ptr<Abstraction::ITimeData> data) override;
    bool UpdateTime(const std::string& key, TimeSpan fromNow) override;
    bool UpdateTime(const std::string& key, DateTime date) override;
    bool HasKey(const std::string& key) const override { return _startTimeTable.contains(key); }
    std::optional<DateTime> FindDate(const std::string& key) const override;

    void UpdateBaseTime(bool isForce, int retryCount) override;
    // The last online answer is kept, so the next one must still be later than it to be taken.
    void ClearRemoteDate() override { _minDataTime.reset(); }

    bool IsUpdateingTime() const { return _isCheckingTime; }

    // `Success` means that a source answered, even if its time was not newer and changed nothing.
    Engine::SharedSignal<Abstraction::ETimeUpdateState> OnTimeUpdate;
    const int RemoteAndStaticThreshold;

private:
    void OnSourceAnswer(bool isSuccess, DateTime utc);

    // Holds no null: `AddNewTime` throws for one, so the lookups use the data unchecked.
    std::map<std::string, std::shared_ptr<Abstraction::ITimeData>> _startTimeTable;
    std::vector<std::unique_ptr<Abstraction::IDateTimeApi>> _apiList;
    std::optional<DateTime> _minDataTime;
    bool _isCheckingTime = false;
    // Attempts left, counting the one under way.
    int _retryCount = 0;
    // The source to ask next; it stays below the size of `_apiList`.
    std::size_t _apiIndex = 0;
    DateTime _lastValidOnlineDate;
};

}  // namespace Korvane::TimeDomain
