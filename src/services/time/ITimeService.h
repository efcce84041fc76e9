#pragma once

#include <string>

#include "services/time/DateTime.h"

namespace Services::Abstraction {

/// A clock that is checked against the network, timers that survive restarts, and the dates of the idle rewards.
/// Whatever reads or changes the saved dates throws until they are loaded.
class ITimeService {
public:
    using DateTime = Korvane::TimeDomain::DateTime;
    using TimeSpan = Korvane::TimeDomain::TimeSpan;

    virtual ~ITimeService() = default;

    virtual bool IsTimeValid() const = 0;
    virtual bool HasRemoteTime() const = 0;
    virtual DateTime DefaultIdleCoin() const = 0;
    /// The device's clock, or the remote time if the device's is a minute or more behind it.
    virtual DateTime UtcNow() const = 0;
    virtual DateTime FestivalIdleCoin() const = 0;

    /// Negative once it has run out; minus one second for an unknown key, zero for an empty one.
    virtual TimeSpan RemainTime(const std::string& key) const = 0;
    /// False, changing nothing, if the timer exists.
    virtual bool StartTime(const std::string& key, TimeSpan offset) = 0;
    /// Adds to the time that is left, or starts the timer.
    virtual void RefreshTime(const std::string& key, TimeSpan offset) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void UpdateIdelCoin(DateTime date) = 0;
    /// Sets the time that is left, or starts the timer.
    virtual void UpdateTime(const std::string& key, TimeSpan offset) = 0;
    /// Makes it run out now. False for an unknown key.
    virtual bool EndTime(const std::string& key) = 0;
    virtual void ForceUpdateRemoteTime() = 0;
    virtual void UpdateFestivalIdelCoin(DateTime date) = 0;
};

}  // namespace Services::Abstraction
