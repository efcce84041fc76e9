#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Prelude.h"

namespace Systems::EngagementDomain::Runtime::Data {

class NotificationDataViewItem {
public:
    static void Describe(TypeBuilder<NotificationDataViewItem>& type);

    const std::string& NotificationTitle() const { return _notificationTitle; }
    const std::string& NotificationContext() const { return _notificationContext; }

private:
    std::string _notificationTitle;
    std::string _notificationContext;
};

/// One reminder, and the texts from which it takes one.
class NotificationDataList {
public:
    static void Describe(TypeBuilder<NotificationDataList>& type);

    /// After the player has left.
    int Minutes() const { return _minutes; }
    std::span<const NotificationDataViewItem> GetNotificationDataViewItem() const { return _notificationDataViewItem; }

private:
    int _minutes = 0;
    std::vector<NotificationDataViewItem> _notificationDataViewItem;
};

/// The reminders to come back.
class NotificationViewData final : public Asset {
public:
    static constexpr const char* ASSET_NAME = "NotificationViewData";

    static void Describe(TypeBuilder<NotificationViewData>& type);

    int DataCount() const { return static_cast<int>(_notificationDataViewItem.size()); }
    std::span<const NotificationDataList> DataViewItem() const { return _notificationDataViewItem; }

    /// For proofreading: writes every text to the log, as one error.
    void Jeson() const;

private:
    std::vector<NotificationDataList> _notificationDataViewItem;
};

}  // namespace Systems::EngagementDomain::Runtime::Data
