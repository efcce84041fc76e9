/*
 * Turns notification data into the engine's form and passes it to `NotificationCenter`. The centre
 * works with numbers and the interface with strings, so ids are converted on the way out and
 * parsed on the way in; nothing is stored here.
 */
#include "services/engagement/AndroidNotificationHandler.h"

#include <charconv>

#include "engine/platform/NotificationCenter.h"

namespace Managements::Handlers::Engagment {

namespace {

using Engine::NotificationCenter;
using Korvane::EngagementDomain::Data::NotificationData;

// The whole text has to be the number: "12" gives 12 and "-3" gives -3, while "12a", " 12", "+12",
// a text without characters and values beyond `int` give nothing.
std::optional<int> ParseId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

// The id stays 0 for `Send`, whose returned number is the one handed to the caller.
Engine::Notification ToNotification(const NotificationData& data, int id = 0) {
    return {
        .id = id,
        .channel = data.ChannelId.empty() ? AndroidNotificationHandler::DEFAULT_CHANNEL_ID : data.ChannelId,
        .title = data.Title,
        .text = data.Context,
        .fireTime = NotificationData::Clock::to_time_t(data.ShowTime),
        .repeatInterval = data.RepeatInterval ? std::optional(data.RepeatInterval->count()) : std::nullopt,
        .smallIcon = data.SmallIcon,
        .largeIcon = data.BigIcon,
    };
}

}  // namespace

AndroidNotificationHandler::AndroidNotificationHandler() {
    // Notifications without a channel of their own go to this one, so it is registered before this
    // handler can send any.
    NotificationCenter::Get().RegisterChannel(DEFAULT_CHANNEL_ID, {"Default Channel", "Generic notifications"});
}

std::string AndroidNotificationHandler::AddNotification(const NotificationData& data) {
    // The text returned here is what later updates and removals parse back into a number.
    return std::to_string(NotificationCenter::Get().Send(ToNotification(data)));
}

void AndroidNotificationHandler::AddNotification(const std::string& id, const NotificationData& data) {
    if (const auto number = ParseId(id)) NotificationCenter::Get().SendWithId(ToNotification(data, *number));
}

void AndroidNotificationHandler::UpdateNotification(const std::string& id, const NotificationData& data) {
    if (const auto number = ParseId(id)) NotificationCenter::Get().Update(ToNotification(data, *number));
}

void AndroidNotificationHandler::RemoveNotification(const std::string& id) {
    if (const auto number = ParseId(id)) NotificationCenter::Get().Cancel(*number);
}

void AndroidNotificationHandler::RemoveAllNotification() { NotificationCenter::Get().CancelAll(); }

}  // namespace Managements::Handlers::Engagment
