/*
 * Declares the time sources that the time system asks in turn. The base class does the request and
 * the error handling once; a subclass adds only its address and its way to read the reply.
 */
#pragma once

#include "services/time/ITime.h"

namespace Services::Core::TimeCenter {

/// Asks one public time service. Whatever goes wrong on the way, it answers false.
class HttpTimeSource : public Object, public Korvane::TimeDomain::Abstraction::IDateTimeApi {
public:
    using DateTime = Korvane::TimeDomain::DateTime;

    void GetDateTime(Action<bool, DateTime> onDone) final;

protected:
    // The subclasses put the host between scheme and path as it is, so a port written after it
    // works too.
    explicit HttpTimeSource(std::string url) : _url(std::move(url)) {}

private:
    /// None, or `ContentError`, for a reply that does not hold the time.
    virtual std::optional<DateTime> Read(std::string_view reply) const = 0;

    std::string _url;
};

class ZoneNowApi final : public HttpTimeSource {
public:
    // The query fixes the zone to UTC, on which `Read` relies when it ignores the zone of the
    // text.
    explicit ZoneNowApi(const std::string& host)
        : HttpTimeSource("https://" + host + "/api/Time/current/zone?timeZone=Etc/UTC") {}

private:
    std::optional<DateTime> Read(std::string_view reply) const override;
};

class UtcClockApi final : public HttpTimeSource {
public:
    explicit UtcClockApi(const std::string& host) : HttpTimeSource("http://" + host + "/api/json/utc/now") {}

private:
    std::optional<DateTime> Read(std::string_view reply) const override;
};

class UnixTimeApi final : public HttpTimeSource {
public:
    explicit UnixTimeApi(const std::string& host)
        : HttpTimeSource("https://" + host + "/UnixTime/tounixtimestamp?datetime=now") {}

private:
    // Also refuses a count of seconds that a `DateTime` cannot hold.
    std::optional<DateTime> Read(std::string_view reply) const override;
};

class TimezoneApi final : public HttpTimeSource {
public:
    explicit TimezoneApi(const std::string& host) : HttpTimeSource("https://" + host + "/api/timezone/Etc/UTC") {}

private:
    std::optional<DateTime> Read(std::string_view reply) const override;
};

}  // namespace Services::Core::TimeCenter
