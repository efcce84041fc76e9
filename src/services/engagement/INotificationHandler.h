/*
 * Sets the contract between EngagementSystem and a platform's notifications: Setup yields a task
 * to await, and notifications are added, changed and removed by string id.
 */
#pragma once

#include "engine/Prelude.h"
#include "services/engagement/NotificationData.h"

namespace Systems::EngagementDomain::Runtime::Abstraction {

/// One platform's local notifications.
class INotificationHandler {
public:
    using NotificationData = Korvane::EngagementDomain::Data::NotificationData;

    virtual ~INotificationHandler() = default;

    virtual Task<> Setup() = 0;
    /// Returns the id that it was given.
    virtual std::string AddNotification(const NotificationData& data) = 0;
    // Here the caller picks the id, which it can later pass to UpdateNotification and
    // RemoveNotification.
    virtual void AddNotification(const std::string& id, const NotificationData& data) = 0;
    virtual void UpdateNotification(const std::string& id, const NotificationData& data) = 0;
    virtual void RemoveNotification(const std::string& id) = 0;
    virtual void RemoveAllNotification() = 0;
};

}  // namespace Systems::EngagementDomain::Runtime::Abstraction
