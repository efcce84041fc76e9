#pragma once

#include <string>

#include "engine/Prelude.h"

namespace Services::Core::TimeCenter {

/// The hosts of the four time sources, each with its port if that is not the usual one.
struct TimeSettings final : Asset {
    static constexpr std::string_view RESOURCE_NAME = "TimeSettings";

    static void Describe(TypeBuilder<TimeSettings>& type) {
        type.Field("zoneNowHost", &TimeSettings::zoneNowHost)
            .Field("utcClockHost", &TimeSettings::utcClockHost)
            .Field("unixTimeHost", &TimeSettings::unixTimeHost)
            .Field("timezoneHost", &TimeSettings::timezoneHost);
    }

    std::string zoneNowHost;
    std::string utcClockHost;
    std::string unixTimeHost;
    std::string timezoneHost;
};

}  // namespace Services::Core::TimeCenter
