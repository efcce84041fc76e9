/*
 * Implements dates as ticks since the start of year 1, plus a kind. Parse feeds a text through
 * Scanner, which goes on after an error and only remembers it, so one check at the end covers the
 * whole text; the calendar and the range are checked after that. Packed and FromPacked convert to
 * and from one 64-bit number. Parse, FromPacked and operator+ each keep the ticks between zero and
 * MAX_TICKS, which Packed relies on.
 */
#include "services/time/DateTime.h"

#include <algorithm>
#include <stdexcept>

namespace Korvane::TimeDomain {

namespace {

using namespace std::chrono;

// MAX_TICKS is about 3.16e18 and 2^62 about 4.61e18, so valid ticks never reach the kind's bits.
constexpr int KIND_SHIFT = 62;

constexpr TimeSpan TicksOf(year_month_day date) { return sys_days(date) - sys_days(year(1) / 1 / 1); }

constexpr TimeSpan MAX_TICKS = TicksOf(year(10000) / 1 / 1) - TimeSpan(1);

/// Reads a text from left to right. Once something is amiss, it is never `IsDone`.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool IsDone() const { return _isSound && _rest.empty(); }

    bool Skip(char expected) {
        const bool isThere = _rest.starts_with(expected);
        if (isThere) _rest.remove_prefix(1);
        return isThere;
    }

    void Require(char expected) { _isSound &= Skip(expected); }

    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && IsAtDigit(); --digits) value = 10 * value + TakeDigit();
        // Too few digits leave `digits` above zero, so "7" fails where two are needed.
        _isSound &= digits == 0 && value <= max;
        return value;
    }

    /// The digits after the point, as part of a second.
    TimeSpan Fraction() {
        _isSound &= IsAtDigit();
        TimeSpan fraction{};
        // ".25" adds 2 times 1,000,000 and 5 times 100,000 ticks, a quarter of a second. From the
        // eighth digit on, `place` is zero and digits are read without effect.
        for (TimeSpan place = seconds(1); IsAtDigit();) fraction += TakeDigit() * (place /= 10);
        return fraction;
    }

    TimeSpan HoursAndMinutes() {
        const hours hour(Number(2, 23));
        Require(':');
        return hour + minutes(Number(2, 59));
    }

private:
    bool IsAtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _isSound = true;
};

}  // namespace

DateTime DateTime::MaxValue() { return {MAX_TICKS, Kind::Unspecified}; }

DateTime DateTime::UnixEpoch() { return {TicksOf(year(1970) / 1 / 1), Kind::Utc}; }

DateTime DateTime::UtcNow() { return UnixEpoch() + floor<TimeSpan>(system_clock::now().time_since_epoch()); }

std::optional<DateTime> DateTime::Parse(std::string_view text, Zone zone) {
    Scanner scanner(text);
    const year theYear(scanner.Number(4, 9999));
    scanner.Require('-');
    const int theMonth = scanner.Number(2, 12);
    scanner.Require('-');
    const year_month_day date = theYear / theMonth / scanner.Number(2, 31);

    if (!scanner.Skip(' ')) scanner.Require('T');
    TimeSpan time = scanner.HoursAndMinutes();
    if (scanner.Skip(':')) {
        time += seconds(scanner.Number(2, 59));
        if (scanner.Skip('.')) time += scanner.Fraction();
    }

    TimeSpan offset{};
    if (scanner.Skip('+')) {
        offset = scanner.HoursAndMinutes();
    } else if (scanner.Skip('-')) {
        offset = -scanner.HoursAndMinutes();
    } else {
        scanner.Skip('Z');
    }
    // The scanner lets "2023-02-30" pass, as 30 is within 31; ok() refuses it.
    if (!scanner.IsDone() || !date.ok()) return std::nullopt;

    const bool isConverted = zone == Zone::ConvertToUtc;
    // "12:00+03:30" becomes 08:30 in UTC; under Zone::Ignore it stays 12:00.
    const TimeSpan ticks = TicksOf(date) + time - (isConverted ? offset : TimeSpan());
    // Year 0 passes the checks above but gives negative ticks, and an offset can carry a date past
    // either end.
    if (ticks < TimeSpan() || ticks > MAX_TICKS) return std::nullopt;
    return DateTime(ticks, isConverted ? Kind::Utc : Kind::Unspecified);
}

std::int64_t DateTime::Packed() const { return _ticks.count() | static_cast<std::int64_t>(_kind) << KIND_SHIFT; }

DateTime DateTime::FromPacked(std::int64_t packed) {
    const TimeSpan ticks(packed & ((std::int64_t{1} << KIND_SHIFT) - 1));
    // Local is 2, which sets the sign bit; shifting that negative number right would give -2,
    // which is no Kind.
    return {std::min(ticks, MAX_TICKS), packed < 0 ? Kind::Local : static_cast<Kind>(packed >> KIND_SHIFT)};
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compared by subtraction, since adding first could overflow with a large span.
    if (span > MAX_TICKS - _ticks || span < -_ticks) throw std::out_of_range("The date is not in the years 1 to 9999");
    return {_ticks + span, _kind};
}

}  // namespace Korvane::TimeDomain
