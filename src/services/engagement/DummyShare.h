/*
 * Implements sharing where there is none. The share methods log their own name and drop their
 * arguments, while most methods with a yes-or-no answer go through Agree, which logs the name and
 * returns true. OpenInstagramPage differs: it builds a web address from ShareSettings and hands it
 * to the engine. EngagementSystem falls back on this class when it is given no IShareContent.
 */
#pragma once

#include "engine/Prelude.h"
#include "services/engagement/IShareContent.h"

namespace Korvane::EngagementDomain::Core {

/// For a platform without sharing: it logs what it was asked, and takes every app for installed.
class DummyShare final : public Object, public Abstraction::IShareContent {
public:
    using ESocialNetworkType = Abstraction::ESocialNetworkType;
    using Bitmap = Engine::Bitmap;

    float Version() const override;
    void ShareSmsText(const std::string&) override { Log::Info("ShareSMSText"); }
    void ShareText(const std::string&, ESocialNetworkType) override { Log::Info("ShareText"); }
    void SharePicture(const Bitmap&, ESocialNetworkType, const std::string&) override { Log::Info("SharePicture"); }
    void ShareForTelegram(const Bitmap&, const std::string&) override { Log::Info("ShareForTelegram"); }
    void ShareFile(const std::string&, ESocialNetworkType, const std::string&) override { Log::Info("ShareFile"); }

    bool OpenTelegramPage(const std::string&) override { return Agree("OpenTelegramPage"); }
    bool OpenGoldenTelegramPage(const std::string&) override { return Agree("OpenGoldenTelegramPage"); }
    /// This one does open the page, in the browser.
    bool OpenInstagramPage(const std::string& pageName) override;
    bool GetAppExistence(ESocialNetworkType) override { return Agree("GetAppExistence"); }
    bool GetAppExistence(const std::string&) override { return Agree("GetAppExistence"); }
    bool DisplayGamePage(const std::string&) override { return Agree("DisplayGamePage"); }
    // IShareContent has no such method, so it can be reached only through DummyShare itself.
    bool RateToApp(const std::string& /*packageName*/) { return Agree("RateToApp"); }

private:
    static bool Agree(std::string_view operation);
};

}  // namespace Korvane::EngagementDomain::Core
