#pragma once

#include "services/engagement/IShareContent.h"
#include "services/engagement/NotificationData.h"

namespace Korvane::EngagementDomain::Abstraction {

/// The game's one way to local notifications and to sharing with other apps.
class IEngagement {
public:
    using NotificationData = Data::NotificationData;

    virtual ~IEngagement() = default;

    /// Returns the id that it was given.
    virtual std::string SendNotification(const NotificationData& data) = 0;
    virtual void SendNotification(const std::string& id, const NotificationData& data) = 0;
    virtual void UpdateNotification(const std::string& id, const NotificationData& data) = 0;
    virtual void ClearNotification(const std::string& id) = 0;
    virtual void ClearAllNotifications() = 0;

    virtual void SendSms(const std::string& text) = 0;
    virtual void SharePicture(const Engine::Bitmap& picture, ESocialNetworkType type, const std::string& text) = 0;
    virtual bool IsAppExist(ESocialNetworkType type) = 0;
    virtual void ShareFile(const std::string& filePath, ESocialNetworkType type, const std::string& text) = 0;
};

}  // namespace Korvane::EngagementDomain::Abstraction
