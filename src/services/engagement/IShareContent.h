#pragma once

#include <string>

namespace Engine {
struct Bitmap;
}

namespace Korvane::EngagementDomain::Abstraction {

enum class ESocialNetworkType {
    None = 0,
    Telegram = 1,
    Line = 2,
    Instagram = 3,
    GoldenTelegram = 4,
    Email = 5,
    Myket = 6,
    Whatsapp = 7,
    Sms = 8,
};

/// Hands texts, pictures and files to other apps, and opens pages in them.
class IShareContent {
public:
    virtual ~IShareContent() = default;

    /// Of the operating system.
    virtual float Version() const = 0;
    virtual void ShareSmsText(const std::string& message) = 0;
    virtual void ShareText(const std::string& message, ESocialNetworkType type) = 0;
    virtual void SharePicture(const Engine::Bitmap& picture, ESocialNetworkType type, const std::string& message) = 0;
    virtual void ShareForTelegram(const Engine::Bitmap& picture, const std::string& message) = 0;
    // These three answer false if the app is not installed.
    virtual bool OpenTelegramPage(const std::string& channelName) = 0;
    virtual bool OpenGoldenTelegramPage(const std::string& channelName) = 0;
    virtual bool OpenInstagramPage(const std::string& pageName) = 0;
    virtual bool GetAppExistence(ESocialNetworkType type) = 0;
    virtual bool GetAppExistence(const std::string& packageName) = 0;
    virtual bool DisplayGamePage(const std::string& packageName) = 0;
    /// With an empty path only the text is shared.
    virtual void ShareFile(const std::string& filePath, ESocialNetworkType type, const std::string& shareContext) = 0;
};

}  // namespace Korvane::EngagementDomain::Abstraction
