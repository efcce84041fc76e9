#pragma once

#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"
#include "services/analytics/Analytics.h"

namespace Services::Abstraction::Vibrate {
class IVibrationService;
}

namespace Services::Data {
class CollectibleData;
}

namespace Managements::Gameplay::Swarm {

/// Turns delivered loot into resources. Its object has a trigger, and the tag by which the leader knows it.
class Nest final : public Component, public ISetuppable {
public:
    static constexpr std::string_view TAG = "Nest";

    static void Describe(TypeBuilder<Nest>& type);

    void Initialize(IServiceProvider& services) override;
    void Setup() override {}

    /// Called by an item as its jump into the nest lands.
    void OnItemAddToNest(const Services::Data::CollectibleData& item);

private:
    int _factor = 1;                       ///< Multiplies the weight of every item.
    Ref<IInitializable> _indicatorTarget;  ///< Tells the leader's arrow when the nest is in view.
    Ref<Transform> _resourceCreatePoint;

    IEvent* _event = nullptr;
    Services::Abstraction::Vibrate::IVibrationService* _vibrationService = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
    IAnalytic* _analytic = nullptr;
};

}  // namespace Managements::Gameplay::Swarm
