/*
 * Supplies the answers of DummyShare that need the engine: the system version, the browser and the
 * log.
 */
#include "services/engagement/DummyShare.h"

#include "engine/platform/Android.h"
#include "engine/platform/Device.h"
#include "services/engagement/ShareSettings.h"

namespace Korvane::EngagementDomain::Core {

float DummyShare::Version() const { return static_cast<float>(Engine::Device::OperatingSystemMajorVersion()); }

bool DummyShare::OpenInstagramPage(const std::string& pageName) {
    // Load throws without its asset, so a missing one ends the call before a page opens.
    Engine::Android::Bridge().OpenUrl(Data::ShareSettings::Load().ProfileWebAddress(pageName));
    return true;
}

bool DummyShare::Agree(std::string_view operation) {
    Log::Info(operation);
    return true;
}

}  // namespace Korvane::EngagementDomain::Core
