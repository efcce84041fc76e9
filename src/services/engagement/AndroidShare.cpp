/*
 * Shares text, pictures and files, and opens pages, by building Android intents through Java
 * calls. Most shares aim the intent at the wanted app if that is installed and otherwise leave the
 * choice of app open. Pictures are first written to a file, since the intent carries only a Uri;
 * the API level read in the constructor decides how that Uri is made. Intents are Java objects
 * behind handles, so even a `const` one is changed by the calls made on it.
 */
#include "services/engagement/AndroidShare.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/render/Png.h"
#include "services/engagement/ShareSettings.h"

namespace Korvane::EngagementSystem::Core {

namespace {

using EngagementDomain::Abstraction::ESocialNetworkType;
using EngagementDomain::Data::ShareSettings;
using Engine::AndroidObject;
using Engine::Android::CurrentActivity;

constexpr const char* INTENT = "android.content.Intent";
constexpr const char* URI = "android.net.Uri";
constexpr const char* PLAIN_TEXT = "text/plain";
constexpr int FIRST_LEVEL_WITH_FILE_PROVIDER = 23;

// Reads a static field of the Java class `Intent`; actions and extras are strings, flags need
// `int`.
template <class Value = std::string>
Value IntentConstant(std::string_view name) {
    return AndroidObject::Class(INTENT).Get<Value>(name);
}

const char* MimeTypeFor(ESocialNetworkType type) { return type == ESocialNetworkType::Email ? "www/mime" : PLAIN_TEXT; }

std::string AskPackageName(const AndroidObject& context) { return context.Call<std::string>("getPackageName"); }
// Ignores the context, which it takes only to have the same signature as `AskPackageName`, so that
// either fits `PackageNameSource`.
std::string ReadPackageName(const AndroidObject& /*context*/) { return Engine::ProgramInfo::Read().identifier; }

void RequireMessage(const std::string& message) {
    if (message.empty()) throw std::invalid_argument("There is no message to share");
}

/// Returns the file's path, which is empty if it cannot be written.
std::string WritePicture(const Engine::Bitmap& picture) {
    // The name is fixed, so each picture replaces the one shared before.
    const std::filesystem::path file = Engine::Application::Current().DataFolder() / "MyImage.png";
    // File system errors, those of `create_directories` included, end in an empty path, and the
    // intent is then built with the text alone.
    try {
        std::filesystem::create_directories(file.parent_path());
        Engine::Files::WriteAtomically(file, Engine::EncodePng(picture));
        return file;
    } catch (const std::system_error&) {
        return {};
    }
}

AndroidObject CreateViewIntent(const std::string& address) {
    AndroidObject intent = AndroidObject::New(INTENT);
    intent.Call("setAction", IntentConstant("ACTION_VIEW"));
    intent.Call("setData", AndroidObject::Class(URI).Call<AndroidObject>("parse", address));
    return intent;
}

void SetTextToSend(const AndroidObject& intent, const char* mimeType, const std::string& text) {
    // Replaces whatever action the intent was created with, such as the `ACTION_VIEW` set in
    // `CreateSendIntent`.
    intent.Call("setAction", IntentConstant("ACTION_SEND"));
    intent.Call("setType", mimeType);
    intent.Call("putExtra", IntentConstant("EXTRA_TEXT"), text);
}

void Start(const AndroidObject& intent) { CurrentActivity().Call("startActivity", intent); }

void StartIn(const AndroidObject& intent, const std::string& package) {
    intent.Call("setPackage", package);
    Start(intent);
}

void StartChooser(const AndroidObject& intent) {
    Start(AndroidObject::Class(INTENT).Call<AndroidObject>("createChooser", intent, "Choose Application"));
}

/// Whatever goes wrong in `start`, the player still gets to choose an app.
template <class Attempt>
void StartOrChoose(const AndroidObject& intent, Attempt start) {
    try {
        start();
    } catch (const std::exception&) {
        // The type set before may be one that no app accepts; plain text is more widely handled.
        intent.Call("setType", PLAIN_TEXT);
        StartChooser(intent);
    }
}

}  // namespace

AndroidShare::AndroidShare() {
    try {
        _androidAPIVersion = AndroidObject::Class("android.os.Build$VERSION").Get<int>("SDK_INT");
    } catch (const std::exception&) {
        // An unreadable level counts as 0, which is below 23, so files are then passed as plain
        // file Uris.
        _androidAPIVersion = 0;
    }
}

void AndroidShare::ShareSmsText(const std::string& message) {
    const AndroidObject intent = CreateViewIntent("smsto:");
    intent.Call("setType", "vnd.android-dir/mms-sms");
    intent.Call("putExtra", "sms_body", message);
    Start(intent);
}

void AndroidShare::ShareText(const std::string& message, ESocialNetworkType type) {
    RequireMessage(message);
    const AndroidObject intent = AndroidObject::New(INTENT);
    SetTextToSend(intent, PLAIN_TEXT, message);
    // Without the app, or for a type such as `Email` that has no package, Android resolves the
    // receiver itself; no chooser is forced.
    GetAppExistence(type) ? StartIn(intent, GetSocialComName(type)) : Start(intent);
}

void AndroidShare::SharePicture(const Engine::Bitmap& picture, ESocialNetworkType type, const std::string& message) {
    // Checked before the picture is written, so a refused share writes no file.
    RequireMessage(message);
    StartInAppOrChooser(CreateSendIntent(MimeTypeFor(type), message, WritePicture(picture), AskPackageName), type);
}

void AndroidShare::ShareFile(const std::string& filePath, ESocialNetworkType type, const std::string& shareContext) {
    // An empty text is allowed here, and an empty path shares the text alone.
    StartInAppOrChooser(CreateSendIntent(MimeTypeFor(type), shareContext, filePath, ReadPackageName), type);
}

void AndroidShare::ShareForTelegram(const Engine::Bitmap& picture, const std::string& message) {
    RequireMessage(message);
    const AndroidObject intent = CreateSendIntent("image/*", message, WritePicture(picture), AskPackageName);
    StartOrChoose(intent, [&] {
        // The order is the preference: with both installed, `GoldenTelegram` is used. `return`
        // ends the lambda, so the chooser below is reached only when neither is found.
        for (const auto app : {ESocialNetworkType::GoldenTelegram, ESocialNetworkType::Telegram}) {
            if (GetAppExistence(app)) return StartIn(intent, GetSocialComName(app));
        }
        // This is the type of e-mail messages, which steers the chooser towards mail apps.
        intent.Call("setType", "message/rfc822");
        StartChooser(intent);
    });
}

bool AndroidShare::OpenTelegramPage(const std::string& channelName) {
    return OpenPage(ESocialNetworkType::Telegram, ShareSettings::Load().ChannelAddress(channelName));
}

bool AndroidShare::OpenGoldenTelegramPage(const std::string& channelName) {
    return OpenPage(ESocialNetworkType::GoldenTelegram, ShareSettings::Load().ChannelAddress(channelName));
}

bool AndroidShare::OpenInstagramPage(const std::string& pageName) {
    return OpenPage(ESocialNetworkType::Instagram, ShareSettings::Load().ProfileAddress(pageName));
}

bool AndroidShare::GetAppExistence(ESocialNetworkType type) {
    // A failure while looking counts as not installed, so callers can take their other path. The
    // exception for an unknown enum value also ends here.
    try {
        const std::string package = GetSocialComName(type);
        return !package.empty() && CheckPackageAppIsPresent(package);
    } catch (const std::exception& error) {
        Log::Info(error.what());
        return false;
    }
}

std::string AndroidShare::GetSocialComName(ESocialNetworkType socialNetwork) {
    using enum EngagementDomain::Abstraction::ESocialNetworkType;
    switch (socialNetwork) {
        case Telegram: return "org.telegram.messenger";
        case Line: return "jp.naver.line.android";
        case Instagram: return "com.instagram.android";
        case GoldenTelegram: return "org.ir.talaeii";
        case Whatsapp: return "com.whatsapp";
        case None:
        case Email:
        case Myket:
        case Sms: return {};
    }
    // Reached only by a value without a case above, for example one cast from an integer. As there
    // is no `default`, a compiler can warn when a new enumerator has no case.
    throw std::out_of_range("socialNetwork is out of range: " + EnumName(socialNetwork));
}

bool AndroidShare::CheckPackageAppIsPresent(const std::string& package) {
    const auto manager = CurrentActivity().Call<AndroidObject>("getPackageManager");
    const auto installed = manager.Call<AndroidObject>("getInstalledPackages", 0);
    // Names are compared whole, so "com.whatsapp" does not match a longer name that begins with
    // it.
    for (int i = 0, count = installed.Call<int>("size"); i < count; ++i) {
        if (installed.Call<AndroidObject>("get", i).Get<std::string>("packageName") == package) return true;
    }
    return false;
}

// Builds the intent for a text with an optional file. The file is attached only if its path is
// given and it exists; otherwise the text goes alone.
AndroidObject AndroidShare::CreateSendIntent(const char* mimeType, const std::string& text, const std::string& filePath,
                                             PackageNameSource packageName) const {
    const bool hasProvider = _androidAPIVersion >= FIRST_LEVEL_WITH_FILE_PROVIDER;
    AndroidObject intent = AndroidObject::New(INTENT, IntentConstant("ACTION_VIEW"));
    SetTextToSend(intent, mimeType, text);
    if (!filePath.empty()) {
        const AndroidObject file = AndroidObject::New("java.io.File", filePath);
        // Below level 23 the file's own Uri is used; from 23 on a provider hands out a content
        // Uri. The authority must equal the one declared for the provider in the app's manifest:
        // package "com.example.game" needs "com.example.game.fileprovider".
        const AndroidObject uri = [&] {
            if (!hasProvider) return AndroidObject::Class(URI).Call<AndroidObject>("fromFile", file);
            const auto context = CurrentActivity().Call<AndroidObject>("getApplicationContext");
            return AndroidObject::Class("androidx.core.content.FileProvider")
                .Call<AndroidObject>("getUriForFile", context, packageName(context) + ".fileprovider", file);
        }();
        if (file.Call<bool>("exists")) intent.Call("putExtra", IntentConstant("EXTRA_STREAM"), uri);
    }
    // Lets the receiving app read the content Uri, which it otherwise has no right to open.
    if (hasProvider) intent.Call("addFlags", IntentConstant<int>("FLAG_GRANT_READ_URI_PERMISSION"));
    return intent;
}

void AndroidShare::StartInAppOrChooser(const AndroidObject& intent, ESocialNetworkType type) {
    StartOrChoose(intent, [&] {
        // Types with no package, such as `Sms` or `None`, always take the chooser.
        if (!GetAppExistence(type)) return StartChooser(intent);
        Log::Info("set pack {}", GetSocialComName(type));
        StartIn(intent, GetSocialComName(type));
    });
}

bool AndroidShare::OpenPage(ESocialNetworkType type, const std::string& address) {
    // False means that nothing was started; an exception from the start itself passes to the
    // caller, as there is no fallback here.
    if (!GetAppExistence(type)) return false;
    StartIn(CreateViewIntent(address), GetSocialComName(type));
    return true;
}

}  // namespace Korvane::EngagementSystem::Core
