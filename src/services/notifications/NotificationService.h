#pragma once

#include "frame/Prelude.h"
#include "resources/database/IVariableDatabase.h"
#include "services/engagement/IEngagement.h"
#include "services/notifications/NotificationViewData.h"

namespace Services::Core::Notification {

/// Nobody asks for it: it only has to exist.
class INotificationService {
public:
    virtual ~INotificationService() = default;
};

/// Schedules the reminders to come back whenever the player leaves, and cancels them when the player returns.
class NotificationService final : public Object, public INotificationService {
public:
    using IEngagement = Korvane::EngagementDomain::Abstraction::IEngagement;
    using IVariableDatabase = Korvane::ResourceDomain::Abstraction::IVariableDatabase;

    static void Describe(TypeBuilder<NotificationService>& type);

    explicit NotificationService(IEngagement* engagement);
    void Initialization(IVariableDatabase& variableDatabase, IEvent& event);

private:
    using NotificationData = IEngagement::NotificationData;
    using Item = Systems::EngagementDomain::Runtime::Data::NotificationDataViewItem;
    using NotificationViewData = Systems::EngagementDomain::Runtime::Data::NotificationViewData;

    void ApplicationFocus(bool hasFocus);
    void ApplicationQuit() { Prepare(); }
    void Prepare();

    void SetAllNotifications() { SetAllSpedUp(1); }
    /// For trying the reminders out: each hour takes a minute.
    void SetAllTestNotifications() { SetAllSpedUp(60); }
    void SetAllSpedUp(int factor);
    void SetNotificationInMinutes(const Item& item, int minutes, bool adjust);
    void SetNotificationInHours(const Item& item, int hours, bool adjust);
    void SetNotification(const Item& item, NotificationData::Clock::time_point date);
    std::string AddNotification(const NotificationData& data) { return _engagement->SendNotification(data); }

    IEngagement* _engagement;
    std::int64_t _setTime = 0;  ///< The frame in which the pending reminders were scheduled.
    Ref<NotificationViewData> _notificationViewData;
    Engine::RandomSequence _random;  ///< Its own, so that looking away does not change the game.
};

}  // namespace Services::Core::Notification
