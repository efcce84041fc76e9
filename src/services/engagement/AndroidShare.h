/*
 * Android's way of sharing content and opening pages in other apps. App types are mapped to
 * package names, and a look at the installed packages decides whether a call goes to that app. The
 * only state is the API level, read once in the constructor and used to choose how files are
 * passed on.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/platform/Android.h"
#include "services/engagement/IShareContent.h"

namespace Korvane::EngagementSystem::Core {

/// Shares through Android intents. An empty message for a text or a picture throws `std::invalid_argument`.
class AndroidShare final : public Object, public EngagementDomain::Abstraction::IShareContent {
public:
    using ESocialNetworkType = EngagementDomain::Abstraction::ESocialNetworkType;

    AndroidShare();

    // This is Android's API level, not a version of the app; 0 means it could not be read.
    float Version() const override { return static_cast<float>(_androidAPIVersion); }
    void ShareSmsText(const std::string& message) override;
    void ShareText(const std::string& message, ESocialNetworkType type) override;
    void SharePicture(const Engine::Bitmap& picture, ESocialNetworkType type, const std::string& message) override;
    void ShareForTelegram(const Engine::Bitmap& picture, const std::string& message) override;
    bool OpenTelegramPage(const std::string& channelName) override;
    bool OpenGoldenTelegramPage(const std::string& channelName) override;
    bool OpenInstagramPage(const std::string& pageName) override;
    bool GetAppExistence(ESocialNetworkType type) override;
    // Unlike the overload for types, this one lets exceptions through.
    bool GetAppExistence(const std::string& packageName) override { return CheckPackageAppIsPresent(packageName); }
    bool DisplayGamePage(const std::string& /*packageName*/) override { return false; }
    void ShareFile(const std::string& filePath, ESocialNetworkType type, const std::string& shareContext) override;

    /// The app's package; empty for a type that is no one app.
    static std::string GetSocialComName(ESocialNetworkType socialNetwork);
    static bool CheckPackageAppIsPresent(const std::string& package);

private:
    using AndroidObject = Engine::AndroidObject;
    using PackageNameSource = std::string (*)(const AndroidObject& context);

    // `packageName` is called only when a file path is given and the level is 23 or higher.
    AndroidObject CreateSendIntent(const char* mimeType, const std::string& text, const std::string& filePath,
                                   PackageNameSource packageName) const;
    void StartInAppOrChooser(const AndroidObject& intent, ESocialNetworkType type);
    // Returns whether the app was found and asked to open the address.
    bool OpenPage(ESocialNetworkType type, const std::string& address);

    int _androidAPIVersion = 0;
};

}  // namespace Korvane::EngagementSystem::Core
