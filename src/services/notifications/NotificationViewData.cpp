/*
 * Binds the reminders' asset to its classes on three levels: the asset lists the reminders, and a
 * reminder holds its delay in minutes and the texts to choose from. Jeson walks the same levels to
 * build one log text.
 */
#include "services/notifications/NotificationViewData.h"

namespace Systems::EngagementDomain::Runtime::Data {

void NotificationDataViewItem::Describe(TypeBuilder<NotificationDataViewItem>& type) {
    type.Field("_notificationTitle", &NotificationDataViewItem::_notificationTitle)
        .Field("_notificationContext", &NotificationDataViewItem::_notificationContext);
}

void NotificationDataList::Describe(TypeBuilder<NotificationDataList>& type) {
    type.Field("_minutes", &NotificationDataList::_minutes)
        .Field("_notificationDataViewItem", &NotificationDataList::_notificationDataViewItem);
}

void NotificationViewData::Describe(TypeBuilder<NotificationViewData>& type) {
    // The same key as in NotificationDataList, one level up: here it holds the reminders, there a
    // reminder's texts.
    type.Field("_notificationDataViewItem", &NotificationViewData::_notificationDataViewItem);
}

void NotificationViewData::Jeson() const {
    std::string text;
    for (const NotificationDataList& entry : _notificationDataViewItem) {
        for (const NotificationDataViewItem& item : entry.GetNotificationDataViewItem()) {
            text += fmt::format("title: {}\ncontext: {}\n", item.NotificationTitle(), item.NotificationContext());
        }
        // An empty line ends each reminder, even one without texts.
        text += '\n';
    }
    Log::Error(text);
}

}  // namespace Systems::EngagementDomain::Runtime::Data
