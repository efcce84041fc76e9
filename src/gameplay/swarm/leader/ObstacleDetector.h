#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/swarm/SwarmNames.h"

namespace Managements::Gameplay::Swarm::Leader {

/// A trigger on the leader that buzzes the phone when it runs into something.
class ObstacleDetector final : public Component, public IInitializable {
public:
    void Initialize(IServiceProvider& services) override { _vibrateService = services.GetService<IVibrationService>(); }

    void OnTriggerEnter(Engine::Collider& other) override {
        if (other.CompareTag("Obstacle")) _vibrateService->PlayVibrate();
    }

private:
    IVibrationService* _vibrateService = nullptr;
};

}  // namespace Managements::Gameplay::Swarm::Leader
