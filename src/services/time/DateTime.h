#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvane::TimeDomain {

/// Counts ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// An instant of the years 1 to 9999. Its kind is kept for the saves' sake, and plays no part in comparisons.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    /// What to make of the zone at the end of a text.
    enum class Zone { Ignore, ConvertToUtc };

    /// The earliest date.
    DateTime() = default;
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    /// The device's clock, which the player can set.
    static DateTime UtcNow();

    /// "2024-02-29T23:59", optionally with seconds, their fraction, and "Z" or an offset such as "+03:30".
    static std::optional<DateTime> Parse(std::string_view text, Zone zone);

    /// The stored form: ticks since 0001-01-01 in bits 0 to 61, the kind in bits 62 and 63.
    std::int64_t Packed() const;
    /// Ticks beyond the latest date read as the latest date.
    static DateTime FromPacked(std::int64_t packed);

    /// Throws `std::out_of_range` beyond the earliest or the latest date.
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return _ticks - other._ticks; }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    DateTime(TimeSpan ticks, Kind kind) : _ticks(ticks), _kind(kind) {}

    TimeSpan _ticks{};
    Kind _kind = Kind::Unspecified;
};

}  // namespace Korvane::TimeDomain
