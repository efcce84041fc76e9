#pragma once

#include <string>
#include <string_view>

#include "engine/Prelude.h"

namespace Korvane::EngagementDomain::Data {

/// Where the pages of other services are. The names in the addresses are percent-encoded.
class ShareSettings final : public Asset {
public:
    static void Describe(TypeBuilder<ShareSettings>& type);
    /// The resource "ShareSettings"; throws if there is none.
    static const ShareSettings& Load();

    std::string ChannelAddress(std::string_view channelName) const;
    /// The form that the photo service's app opens.
    std::string ProfileAddress(std::string_view pageName) const;
    /// The form for a browser, without a scheme.
    std::string ProfileWebAddress(std::string_view pageName) const;

private:
    std::string _messagingHost;
    std::string _photoHost;
};

}  // namespace Korvane::EngagementDomain::Data
