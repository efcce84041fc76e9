/*
 * Registers three types of this layer with the engine in one call; a further type is covered by it
 * only once added to the template list.
 */
#include "services/ServiceTypes.h"

#include "services/engagement/ShareSettings.h"
#include "services/notifications/NotificationViewData.h"
#include "services/time/TimeSettings.h"

namespace Services {

void RegisterServiceTypes() {
    Engine::RegisterTypes<Korvane::EngagementDomain::Data::ShareSettings,
                          Systems::EngagementDomain::Runtime::Data::NotificationViewData,
                          Core::TimeCenter::TimeSettings>();
}

}  // namespace Services
