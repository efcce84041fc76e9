/*
 * Routes the game's notification and sharing calls to two handlers that are chosen once, in the
 * constructor. A handler that was not supplied is replaced by a dummy member, so the forwarding
 * methods need no null checks. Notification calls go to one; texts, pictures, files and app checks
 * go to the other. WaitForLoading starts the notification handler's setup and gives the caller its
 * task.
 */
#pragma once

#include "services/engagement/DummyNotificationHandler.h"
#include "services/engagement/DummyShare.h"
#include "services/engagement/IEngagement.h"

namespace Korvane::EngagementDomain {

/// Passes each call on to the platform's notification handler or to its sharing.
class EngagementSystem final : public Object, public Abstraction::IEngagement {
public:
    using INotificationHandler = Systems::EngagementDomain::Runtime::Abstraction::INotificationHandler;
    using IShareContent = Abstraction::IShareContent;
    using ESocialNetworkType = Abstraction::ESocialNetworkType;

    static void Describe(TypeBuilder<EngagementSystem>& type) {
        type.Constructor<INotificationHandler*, IShareContent*>();
    }

    /// Either may be null, for one that does nothing.
    EngagementSystem(INotificationHandler* notificationHandler, IShareContent* shareContent)
        : _notificationHandler(notificationHandler != nullptr ? *notificationHandler : _dummyHandler),
          _shareContent(shareContent != nullptr ? *shareContent : _dummyShare) {}
    // A copy's references could still point at the dummies inside the source object, and would
    // dangle once that is gone.
    EngagementSystem(const EngagementSystem&) = delete;

    // Not part of IEngagement, so a caller needs this concrete type to wait for the setup.
    Task<> WaitForLoading() { return _notificationHandler.Setup(); }

    std::string SendNotification(const NotificationData& data) override {
        return _notificationHandler.AddNotification(data);
    }
    void SendNotification(const std::string& id, const NotificationData& data) override {
        _notificationHandler.AddNotification(id, data);
    }
    void UpdateNotification(const std::string& id, const NotificationData& data) override {
        _notificationHandler.UpdateNotification(id, data);
    }
    void ClearNotification(const std::string& id) override { _notificationHandler.RemoveNotification(id); }
    void ClearAllNotifications() override { _notificationHandler.RemoveAllNotification(); }

    void SendSms(const std::string& text) override { _shareContent.ShareSmsText(text); }
    void SharePicture(const Engine::Bitmap& picture, ESocialNetworkType type, const std::string& text) override {
        _shareContent.SharePicture(picture, type, text);
    }
    bool IsAppExist(ESocialNetworkType type) override { return _shareContent.GetAppExistence(type); }
    void ShareFile(const std::string& filePath, ESocialNetworkType type, const std::string& text) override {
        _shareContent.ShareFile(filePath, type, text);
    }

private:
    // The dummies must stay declared above the references: members are initialised in this order,
    // and a dummy has to be constructed before it is bound as its interface.
    Systems::EngagementDomain::Runtime::Core::DummyNotificationHandler _dummyHandler;
    Core::DummyShare _dummyShare;
    // Not owned: a handler that was passed in must live as long as it is used here.
    INotificationHandler& _notificationHandler;
    IShareContent& _shareContent;
};

}  // namespace Korvane::EngagementDomain
