/*
 * Carries the content and timing of one local notification from the caller of IEngagement to the
 * platform's handler; its fields cannot be changed after construction.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Korvane::EngagementDomain::Data {

struct NotificationData {
    using Clock = std::chrono::system_clock;

    // The strings are taken by value and moved in, so a temporary is not copied. The order differs
    // from the members': repeatInterval comes last here.
    NotificationData(Clock::time_point showTime, std::string title, std::string context, std::string channelId,
                     std::string smallIcon, std::string bigIcon, std::optional<std::chrono::seconds> repeatInterval)
        : ShowTime(showTime),
          Title(std::move(title)),
          Context(std::move(context)),
          RepeatInterval(repeatInterval),
          ChannelId(std::move(channelId)),
          SmallIcon(std::move(smallIcon)),
          BigIcon(std::move(bigIcon)) {}

    const Clock::time_point ShowTime;
    const std::string Title;
    const std::string Context;  ///< The body text.
    // Holds no value for a notification that does not repeat.
    const std::optional<std::chrono::seconds> RepeatInterval;
    const std::string ChannelId;  ///< Empty for the default channel.
    const std::string SmallIcon;
    const std::string BigIcon;
};

}  // namespace Korvane::EngagementDomain::Data
