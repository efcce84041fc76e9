/*
 * Keeps reminders pending only while the player is away. Initialization loads their texts and
 * subscribes to focus changes and quitting. Losing focus or quitting leads to Prepare, which
 * clears what is pending and schedules one notification for each entry that has texts; regaining
 * focus clears them again. With a null engagement nothing is scheduled.
 */
#include "services/notifications/NotificationService.h"

#include "engine/platform/NotificationCenter.h"

namespace Services::Core::Notification {

void NotificationService::Describe(TypeBuilder<NotificationService>& type) {
    type.Constructor<IEngagement*>().Method("Initialization", &NotificationService::Initialization);
}

NotificationService::NotificationService(IEngagement* engagement)
    : _engagement(engagement), _random(NotificationData::Clock::now().time_since_epoch().count()) {}

void NotificationService::Initialization(IVariableDatabase& variableDatabase, IEvent& event) {
    _notificationViewData = variableDatabase.GetDataObject<NotificationViewData>(NotificationViewData::ASSET_NAME);
    // Drops the reminders that the previous run left pending when it quit.
    if (_engagement != nullptr) _engagement->ClearAllNotifications();
    ListenToEvent(&event, EEventType::OnApplicationStateChange, Bind(this, &NotificationService::ApplicationFocus));
    ListenToEvent(&event, EEventType::OnApplicationQuit, Bind(this, &NotificationService::ApplicationQuit));
    Engine::NotificationCenter::Get().RequestPermission();
}

void NotificationService::ApplicationFocus(bool hasFocus) {
    if (!hasFocus) return Prepare();
    _setTime = 0;  // Leaving again within this frame must schedule them anew.
    if (_engagement != nullptr) _engagement->ClearAllNotifications();
}

void NotificationService::Prepare() {
    // Losing focus and quitting can fall in one frame. The first call swaps in the frame number,
    // say 500, and goes on; the second gets 500 back and stops.
    if (std::exchange(_setTime, Time::Frame()) == Time::Frame() || _engagement == nullptr) return;
    // Quitting in a later frame than the loss of focus thus replaces the earlier set instead of
    // doubling it.
    _engagement->ClearAllNotifications();
    SetAllNotifications();
}

void NotificationService::SetAllSpedUp(int factor) {
    if (!_notificationViewData) return;
    for (const auto& entry : _notificationViewData->DataViewItem()) {
        const std::span<const Item> items = entry.GetNotificationDataViewItem();
        if (items.empty()) continue;
        const Item& item = items[_random.Range(0, static_cast<int>(items.size()))];
        // The division drops the remainder: at factor 60, 1440 minutes become 24, and 45 become 0,
        // which is due at once.
        SetNotificationInMinutes(item, entry.Minutes() / factor, false);
    }
}

void NotificationService::SetNotificationInMinutes(const Item& item, int minutes, bool /*adjust*/) {
    SetNotification(item, NotificationData::Clock::now() + std::chrono::minutes(minutes));
}

void NotificationService::SetNotificationInHours(const Item& item, int hours, bool /*adjust*/) {
    SetNotification(item, NotificationData::Clock::now() + std::chrono::hours(hours));
}

void NotificationService::SetNotification(const Item& item, NotificationData::Clock::time_point date) {
    // AddNotification uses _engagement unchecked; on the way here Prepare has ruled out null.
    AddNotification({date, item.NotificationTitle(), item.NotificationContext(), "", "icon_0", "icon_1", std::nullopt});
}

}  // namespace Services::Core::Notification
