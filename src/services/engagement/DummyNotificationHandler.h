/*
 * Accepts every notification call and does nothing, so callers need no special case where
 * notifications are missing; Setup is complete at once.
 */
#pragma once

#include "services/engagement/INotificationHandler.h"

namespace Systems::EngagementDomain::Runtime::Core {

/// For a platform without notifications.
class DummyNotificationHandler final : public Object, public Abstraction::INotificationHandler {
public:
    Task<> Setup() override { return Engine::CompletedTask(); }
    // A fresh id keeps the interface's promise, though nothing is stored under it.
    std::string AddNotification(const NotificationData&) override { return Random::Guid(); }
    void AddNotification(const std::string&, const NotificationData&) override {}
    void UpdateNotification(const std::string&, const NotificationData&) override {}
    void RemoveNotification(const std::string&) override {}
    void RemoveAllNotification() override {}
};

}  // namespace Systems::EngagementDomain::Runtime::Core
