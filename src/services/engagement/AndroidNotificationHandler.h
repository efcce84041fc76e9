#pragma once

#include "services/engagement/INotificationHandler.h"

namespace Managements::Handlers::Engagment {

/// Schedules with the engine's `NotificationCenter`. An id that is not a decimal 32-bit integer is ignored.
class AndroidNotificationHandler final : public Object,
                                         public Systems::EngagementDomain::Runtime::Abstraction::INotificationHandler {
public:
    static constexpr const char* DEFAULT_CHANNEL_ID = "default_channel";

    AndroidNotificationHandler();

    Task<> Setup() override { return Engine::CompletedTask(); }
    std::string AddNotification(const NotificationData& data) override;
    void AddNotification(const std::string& id, const NotificationData& data) override;
    void UpdateNotification(const std::string& id, const NotificationData& data) override;
    void RemoveNotification(const std::string& id) override;
    void RemoveAllNotification() override;
};

}  // namespace Managements::Handlers::Engagment
