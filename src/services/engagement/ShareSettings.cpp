/*
 * Builds the addresses of channels and profiles from two host names, which come from the
 * "ShareSettings" asset, and a name that is percent-encoded first.
 */
#include "services/engagement/ShareSettings.h"

#include "engine/assets/Resources.h"

namespace Korvane::EngagementDomain::Data {

namespace {

// Works byte by byte, so a UTF-8 letter becomes several escapes: "a é" gives "a%20%C3%A9". A slash
// turns into "%2F", so a name cannot add a path segment.
std::string PercentEncode(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        const bool isPlain = unreserved.find(byte) != std::string_view::npos;
        // The cast turns a byte from 0x80 up into 128 to 255 where char is signed, which fits two
        // hex digits.
        encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace

void ShareSettings::Describe(TypeBuilder<ShareSettings>& type) {
    type.Field("messagingHost", &ShareSettings::_messagingHost).Field("photoHost", &ShareSettings::_photoHost);
}

const ShareSettings& ShareSettings::Load() { return *Engine::Resources::Load<ShareSettings>("ShareSettings"); }

std::string ShareSettings::ChannelAddress(std::string_view channelName) const {
    return fmt::format("https://{}/{}", _messagingHost, PercentEncode(channelName));
}

std::string ShareSettings::ProfileAddress(std::string_view pageName) const {
    return fmt::format("http://{}/_u/{}", _photoHost, PercentEncode(pageName));
}

std::string ShareSettings::ProfileWebAddress(std::string_view pageName) const {
    return fmt::format("www.{}/{}", _photoHost, PercentEncode(pageName));
}

}  // namespace Korvane::EngagementDomain::Data
