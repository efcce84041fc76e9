#pragma once

#include "frame/Prelude.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Services::Abstraction {
class ILocationService;
}

namespace Managements::Gameplay::Enemy {

/// The countdown over an empty lair. It rises out of the way while it would stand in front of the leader.
class EnemyBossReSpawnTimer final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<EnemyBossReSpawnTimer>& type);

    void Initialize(IServiceProvider& services) override;
    void StartTimer(int seconds);
    void StopTimer();

private:
    void OnTick();
    void ShowTime();
    void KeepOffLeader();
    /// The least rise that clears the leader.
    float WantedLift() const;
    /// Whether the plate, raised that high above where it rests, shows over the leader.
    bool CoversLeader(float lift) const;

    Ref<Engine::Label> _timerText;
    Ref<Engine::RectTransform> _plate;
    int _seconds = 0;
    int _passedSecond = 0;
    Vec3 _restingPosition;
    float _lift = 0;  ///< Above the resting position.
    ITimerTask* _timerTask = nullptr;
    IUpdateTask* _updateTask = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
};

}  // namespace Managements::Gameplay::Enemy
