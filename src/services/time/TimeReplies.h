/*
 * Maps the JSON replies of four time sources to plain structs. Each `Describe` ties the keys of a
 * reply to members, `FromJson` fills the struct, and the `Read` of the matching source in
 * TimeSources.cpp takes a single member from it as the time. The numbers and flags start at zero
 * or false and the texts start empty. A text that is null therefore reaches `Read` as an empty
 * optional, which it turns into an empty string before parsing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Prelude.h"

/// The replies of the time sources, spelt as they spell them.
namespace Services::Core::TimeCenter {

/// The sources send null for a text that does not apply.
using ReplyText = std::optional<std::string>;

struct ZoneNowApiDto {
    // The quoted text is the key in the reply and the pointer says where its value goes. A member
    // may be renamed freely, but its key has to stay as the source spells it.
    static void Describe(TypeBuilder<ZoneNowApiDto>& type) {
        type.Field("year", &ZoneNowApiDto::year)
            .Field("month", &ZoneNowApiDto::month)
            .Field("day", &ZoneNowApiDto::day)
            .Field("hour", &ZoneNowApiDto::hour)
            .Field("minute", &ZoneNowApiDto::minute)
            .Field("seconds", &ZoneNowApiDto::seconds)
            .Field("milliSeconds", &ZoneNowApiDto::milliSeconds)
            .Field("dateTime", &ZoneNowApiDto::dateTime)
            .Field("date", &ZoneNowApiDto::date)
            .Field("time", &ZoneNowApiDto::time)
            .Field("timeZone", &ZoneNowApiDto::timeZone)
            .Field("dayOfWeek", &ZoneNowApiDto::dayOfWeek)
            .Field("dstActive", &ZoneNowApiDto::dstActive);
    }

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;
    int milliSeconds = 0;
    // The member that `ZoneNowApi::Read` parses. It is read with `Zone::Ignore`, which fits
    // because the request asks for the zone Etc/UTC.
    ReplyText dateTime;
    ReplyText date;
    ReplyText time;
    ReplyText timeZone;
    ReplyText dayOfWeek;
    bool dstActive = false;
};

struct UtcClockApiDto {
    static void Describe(TypeBuilder<UtcClockApiDto>& type) {
        type.Field("currentDateTime", &UtcClockApiDto::currentDateTime)
            .Field("utcOffset", &UtcClockApiDto::utcOffset)
            .Field("isDayLightSavingsTime", &UtcClockApiDto::isDayLightSavingsTime)
            .Field("dayOfTheWeek", &UtcClockApiDto::dayOfTheWeek)
            .Field("timeZoneName", &UtcClockApiDto::timeZoneName)
            .Field("currentFileTime", &UtcClockApiDto::currentFileTime)
            .Field("ordinalDate", &UtcClockApiDto::ordinalDate)
            .Field("serviceResponse", &UtcClockApiDto::serviceResponse);
    }

    // The member that `UtcClockApi::Read` parses, converting it to UTC by the zone that the text
    // carries.
    ReplyText currentDateTime;
    ReplyText utcOffset;
    bool isDayLightSavingsTime = false;
    ReplyText dayOfTheWeek;
    ReplyText timeZoneName;
    std::int64_t currentFileTime = 0;
    ReplyText ordinalDate;
    ReplyText serviceResponse;
};

struct UnixTimeApiDto {
    static void Describe(TypeBuilder<UnixTimeApiDto>& type) {
        type.Field("UnixTimeStamp", &UnixTimeApiDto::UnixTimeStamp);
    }

    // The count of seconds comes as text, not as a JSON number, so `UnixTimeApi::Read` converts it
    // itself. "1700000000" is accepted, while "1700000000.5" or a null is refused.
    ReplyText UnixTimeStamp;
};

struct TimezoneApiDto {
    static void Describe(TypeBuilder<TimezoneApiDto>& type) {
        type.Field("abbreviation", &TimezoneApiDto::abbreviation)
            .Field("client_ip", &TimezoneApiDto::client_ip)
            .Field("datetime", &TimezoneApiDto::datetime)
            .Field("day_of_week", &TimezoneApiDto::day_of_week)
            .Field("day_of_year", &TimezoneApiDto::day_of_year)
            .Field("dst", &TimezoneApiDto::dst)
            .Field("dst_from", &TimezoneApiDto::dst_from)
            .Field("dst_offset", &TimezoneApiDto::dst_offset)
            .Field("dst_until", &TimezoneApiDto::dst_until)
            .Field("raw_offset", &TimezoneApiDto::raw_offset)
            .Field("timezone", &TimezoneApiDto::timezone)
            .Field("unixtime", &TimezoneApiDto::unixtime)
            .Field("utc_datetime", &TimezoneApiDto::utc_datetime)
            .Field("utc_offset", &TimezoneApiDto::utc_offset)
            .Field("week_number", &TimezoneApiDto::week_number);
    }

    ReplyText abbreviation;
    ReplyText client_ip;
    ReplyText datetime;
    int day_of_week = 0;
    int day_of_year = 0;
    bool dst = false;
    ReplyText dst_from;
    int dst_offset = 0;
    ReplyText dst_until;
    int raw_offset = 0;
    ReplyText timezone;
    // Held in 64 bits, since a signed 32-bit count of Unix seconds ends in January 2038.
    std::int64_t unixtime = 0;
    // The member that `TimezoneApi::Read` parses; `datetime` and `unixtime` are not consulted for
    // the time.
    ReplyText utc_datetime;
    ReplyText utc_offset;
    int week_number = 0;
};

}  // namespace Services::Core::TimeCenter
