/*
 * Checks sharing on Android by comparing the Java calls noted by a RecordingBridge with the
 * expected sequence, so the order of calls is part of what most expectations fix. Tests choose the
 * API level, the installed packages and a method that fails once, then look at how the intent is
 * built: for one app, for the chooser, or not at all. Log messages serve as evidence where no call
 * is made.
 */
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "services/RecordingBridge.h"
#include "services/ServiceTypes.h"
#include "services/engagement/AndroidShare.h"
#include "services/engagement/EngagementSystem.h"
#include "support/EngineTest.h"

namespace {

using Korvane::EngagementSystem::Core::AndroidShare;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Type = Korvane::EngagementDomain::Abstraction::ESocialNetworkType;

constexpr const char* START = "Activity.startActivity(Intent)";
constexpr const char* CHOOSER = "Intent.createChooser(Intent, Choose Application)";
constexpr const char* ATTACH = "Intent.putExtra(android.intent.extra.STREAM, Uri)";

struct ShareTest : EngineTest {
    ShareTest() : EngineTest(Content::Game) { Services::RegisterServiceTypes(); }

    std::vector<std::string> LastCalls(int count) {
        const std::vector<std::string> calls = bridge.Take();
        // Taking the calls empties the record, so earlier ones are dropped as well. The count is
        // capped at the number recorded, so too few calls give a failed match and not an iterator
        // before the beginning.
        return {calls.end() - std::min<std::ptrdiff_t>(count, std::ssize(calls)), calls.end()};
    }

    // Comes before share, so the recording bridge is already installed when AndroidShare is
    // constructed.
    RecordingBridge& bridge = RecordingBridge::Install();
    AndroidShare share;
    const Engine::Bitmap picture{1, 1, {255, 0, 0, 255}};
};

TEST_F(ShareTest, ATextGoesStraightToItsAppOrToWhateverTakesIt) {
    share.ShareSmsText("hi");
    EXPECT_THAT(bridge.Take(),
                ElementsAre("new Intent()", "Intent.setAction(android.intent.action.VIEW)", "Uri.parse(smsto:)",
                            "Intent.setData(Uri)", "Intent.setType(vnd.android-dir/mms-sms)",
                            "Intent.putExtra(sms_body, hi)", START));

    // Neither name counts as the wanted app: the package has to match in full and in case. With no
    // match the intent is started without a package, leaving the choice to the system.
    bridge.packages = {"COM.WHATSAPP", "com.whatsapp.other"};
    share.ShareText("hi", Type::Whatsapp);
    EXPECT_THAT(bridge.Take(),
                ElementsAre("new Intent()", "Intent.setAction(android.intent.action.SEND)",
                            "Intent.setType(text/plain)", "Intent.putExtra(android.intent.extra.TEXT, hi)", START));
    bridge.packages.emplace_back("com.whatsapp");
    share.ShareText("hi", Type::Whatsapp);
    EXPECT_THAT(LastCalls(2), ElementsAre("Intent.setPackage(com.whatsapp)", START));

    // Empty text is refused before the first Java call, as the empty record afterwards shows.
    EXPECT_THROW(share.ShareText("", Type::Line), std::invalid_argument);
    EXPECT_THROW(share.SharePicture(picture, Type::Line, ""), std::invalid_argument);
    EXPECT_THROW(share.ShareForTelegram(picture, ""), std::invalid_argument);
    EXPECT_THAT(bridge.Take(), IsEmpty());
}

TEST_F(ShareTest, AFileIsAttachedTheWayTheApiLevelWantsAndOnlyIfItIsThere) {
    const std::string file = DataFolder() / "MyImage.png";
    bridge.apiLevel = 23;
    // Built after the level is changed, so that 23 applies from its construction on; the fixture's
    // share was made at 33.
    AndroidShare().SharePicture(picture, Type::Email, "look");
    EXPECT_TRUE(Engine::Files::Read(file).starts_with("\x89PNG"));
    EXPECT_THAT(bridge.Take(),
                ElementsAre("new Intent(android.intent.action.VIEW)", "Intent.setAction(android.intent.action.SEND)",
                            "Intent.setType(www/mime)", "Intent.putExtra(android.intent.extra.TEXT, look)",
                            "new File(" + file + ")", "Activity.getApplicationContext()", "Context.getPackageName()",
                            "FileProvider.getUriForFile(Context, com.fernhollow.mandible.fileprovider, File)",
                            "File.exists()", ATTACH, "Intent.addFlags(1)", CHOOSER, START));

    bridge.apiLevel = 22;
    AndroidShare().ShareFile(file, Type::None, "");
    // At level 22 the address comes straight from the file, with no FileProvider. The five calls
    // are adjacent, which also rules out the addFlags call seen at level 23.
    EXPECT_THAT(LastCalls(5), ElementsAre("Uri.fromFile(File)", "File.exists()", ATTACH, CHOOSER, START));

    std::filesystem::remove(file);
    share.ShareFile(file, Type::None, "");
    EXPECT_THAT(bridge.Take(), Not(Contains(ATTACH)));
    // A directory now occupies the image's path, so the picture cannot be written. The text still
    // has to be shared, without an attachment.
    std::filesystem::create_directories(file + "/in the way");
    share.SharePicture(picture, Type::None, "look");
    EXPECT_THAT(bridge.Take(), testing::AllOf(Not(Contains(ATTACH)), Contains(START)));
}

TEST_F(ShareTest, APictureGoesToTheBestAppAndToTheChooserWhenThatFails) {
    share.ShareForTelegram(picture, "look");
    EXPECT_THAT(LastCalls(3), ElementsAre("Intent.setType(message/rfc822)", CHOOSER, START));
    // Packages add up over the rounds: in the second both are installed, and the later one has to
    // win.
    for (const std::string package : {"org.telegram.messenger", "org.ir.talaeii"}) {
        bridge.packages.push_back(package);
        share.ShareForTelegram(picture, "look");
        EXPECT_THAT(LastCalls(2), ElementsAre("Intent.setPackage(" + package + ")", START));
    }

    // The first start fails and is not noted, so the START seen below belongs to the second
    // attempt, which goes through the chooser as plain text.
    bridge.failingOnce = "startActivity";
    share.SharePicture(picture, Type::Telegram, "look");
    EXPECT_THAT(LastCalls(3), ElementsAre("Intent.setType(text/plain)", CHOOSER, START));
    EXPECT_THAT(TakeInfos(), Contains("set pack org.telegram.messenger"));
}

TEST_F(ShareTest, APageOpensOnlyInAnAppThatIsKnownToBeThereAndItsNameCannotChangeTheAddress) {
    // Three ways to get a no: the app is absent, the network type is outside the enum, or the
    // package list cannot be read. In the last case the app is in fact installed, but an unknown
    // answer counts as absent.
    bridge.packages = {"org.telegram.messenger", "com.instagram.android"};
    EXPECT_FALSE(share.OpenGoldenTelegramPage("ants"));
    EXPECT_FALSE(share.GetAppExistence(static_cast<Type>(42)));
    bridge.failingOnce = "getInstalledPackages";
    EXPECT_FALSE(share.OpenTelegramPage("ants"));
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("socialNetwork"), HasSubstr("getInstalledPackages")));
    EXPECT_THAT(bridge.Take(), IsEmpty());

    // The slash, question mark and equals sign are escaped, so the name stays a single path
    // segment and cannot start a query. The accented letter becomes its two UTF-8 bytes, C3 and
    // A9.
    EXPECT_TRUE(share.OpenTelegramPage("a/b?c=é"));
    EXPECT_TRUE(share.OpenInstagramPage("my ants"));
    EXPECT_THAT(TakeInfos(), ElementsAre("Web address: https://t.me/a%2Fb%3Fc%3D%C3%A9",
                                         "Web address: http://instagram.com/_u/my%20ants"));
    EXPECT_THAT(bridge.Take(), IsSupersetOf({"Intent.setPackage(org.telegram.messenger)",
                                             "Intent.setPackage(com.instagram.android)"}));
}

TEST_F(ShareTest, AFacadeWithNothingBehindItOnlyLogs) {
    Korvane::EngagementDomain::EngagementSystem facade(nullptr, nullptr);
    const Korvane::EngagementDomain::Data::NotificationData data({}, "a", "b", "", "", "", {});
    // Ids have to differ even for equal data and with no handler to give them out.
    EXPECT_NE(facade.SendNotification(data), facade.SendNotification(data));
    EXPECT_TRUE(facade.IsAppExist(Type::Line));
    facade.SendSms("hi");
    Korvane::EngagementDomain::Core::DummyShare().OpenInstagramPage("a#b");
    EXPECT_THAT(TakeInfos(),
                ElementsAre("GetAppExistence", "ShareSMSText", "Web address: https://www.instagram.com/a%23b"));
    EXPECT_THAT(bridge.Take(), IsEmpty());
}

}  // namespace
