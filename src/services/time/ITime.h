#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Prelude.h"
#include "services/time/DateTime.h"

namespace Korvane::TimeDomain::Abstraction {

enum class ETimeUpdateState { None, Success, Failed, NoInternet };

/// A source of the true time.
class IDateTimeApi {
public:
    virtual ~IDateTimeApi() = default;
    /// Answers once, on the main thread, whether it has the time and what it is in UTC.
    virtual void GetDateTime(Action<bool, DateTime> onDone) = 0;
};

class ITimeData {
public:
    virtual ~ITimeData() = default;
    virtual DateTime EndDate() const = 0;
    virtual void SetEndDate(DateTime endDate) = 0;
};

class ITimeSystemConfig {
public:
    virtual ~ITimeSystemConfig() = default;
    /// In seconds. The device's clock is trusted while the remote time minus the device's is more than this.
    virtual int RemoteAndStaticTimeThreshold() const = 0;
};

/// Named deadlines, and a clock that does not follow a device clock that was set forward.
class ITime {
public:
    virtual ~ITime() = default;

    /// There is a remote time, and the device's clock has not run away from it.
    virtual bool IsBaseTimeValid() const = 0;
    virtual std::optional<DateTime> RemoteDateTime() const = 0;
    /// The device's clock, or the remote time once the device's has run away from it.
    virtual DateTime BaseUtcNow() const = 0;
    virtual void RegisterTimeUpdateApi(std::unique_ptr<IDateTimeApi> api) = 0;
    /// Moves the remote time forward, if there is one; never back.
    virtual void OverrideMinDate(DateTime date) = 0;

    /// Adds a deadline that was saved. An empty id is passed over; one that is present throws.
    virtual void MentionTime(const std::string& id, std::shared_ptr<ITimeData> data) = 0;
    /// The time that is left; minus one second for an unknown key.
    virtual TimeSpan TimeOffset(const std::string& key) const = 0;
    /// False, changing nothing, if the key is present.
    virtual bool AddNewTime(const std::string& key, std::shared_ptr<ITimeData> data) = 0;
    /// These two move a deadline, and answer false for an unknown key.
    virtual bool UpdateTime(const std::string& key, TimeSpan fromNow) = 0;
    virtual bool UpdateTime(const std::string& key, DateTime date) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<DateTime> FindDate(const std::string& key) const = 0;

    /// Asks the sources in turn, `retryCount` times at most. If one is being asked, `isForce` renews the count.
    virtual void UpdateBaseTime(bool isForce, int retryCount) = 0;
    virtual void ClearRemoteDate() = 0;
};

}  // namespace Korvane::TimeDomain::Abstraction
