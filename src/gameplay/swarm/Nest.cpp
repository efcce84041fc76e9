/*
 * Pays out for each item delivered to the nest and announces it. Initialize collects the services
 * and registers the nest's transform as a delivery place, and it must run before the first
 * delivery, which uses those services unchecked.
 */
#include "gameplay/swarm/Nest.h"

#include "gameplay/swarm/SwarmNames.h"
#include "gameplay/world/ILocationService.h"

namespace Managements::Gameplay::Swarm {

void Nest::Describe(TypeBuilder<Nest>& type) {
    type.Field("_factor", &Nest::_factor)
        .Field("_indicatorTarget", &Nest::_indicatorTarget)
        .Field("_resourceCreatePoint", &Nest::_resourceCreatePoint);
}

void Nest::Initialize(IServiceProvider& services) {
    _event = services.GetService<IEvent>();
    _indicatorTarget->Initialize(services);
    _vibrationService = services.GetService<IVibrationService>();
    _audioEffect = services.GetService<IAudioEffect>();
    _analytic = services.GetService<IAnalytic>();
    services.GetService<Services::Abstraction::ILocationService>()->AddDeliveryNest(GetTransform());
}

void Nest::OnItemAddToNest(const Services::Data::CollectibleData& item) {
    // A factor of 2 and a weight of 3 pay 6. The event and the analytics get this same amount, so
    // the two agree.
    const int amount = _factor * item.Weight;
    BroadcastEvent(_event, EEventType::OnGetResource, item.ResourceType, amount, _resourceCreatePoint);
    AnalyticExtension::EarnCurrency(_analytic, AnalyticKeys::ResourceKey(item.ResourceType), amount,
                                    EnumName(AnalyticKeys::EResourceItemType::Looting),
                                    EnumName(AnalyticKeys::EResourceItemId::DeliverBase));
    // Goes out after the resource event and carries no data, for listeners that need only know
    // that a delivery took place.
    BroadcastEvent(_event, EEventType::OnMeatAddedToNest);
    _vibrationService->PlayVibrate();
    _audioEffect->PlaySound({ESwarmAudio::PutInNtest});
}

}  // namespace Managements::Gameplay::Swarm
