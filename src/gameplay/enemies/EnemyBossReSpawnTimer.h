#pragma once

#include "frame/Prelude.h"

namespace Engine {
class Label;
}

namespace Managements::Gameplay::Enemy {

/// The countdown over an empty lair.
class EnemyBossReSpawnTimer final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<EnemyBossReSpawnTimer>& type);

    void Initialize(IServiceProvider& services) override { _timerTask = services.GetService<ITimerTask>(); }
    void StartTimer(int seconds);
    void StopTimer();

private:
    void OnTick();
    void ShowTime();

    Ref<Engine::Label> _timerText;
    int _seconds = 0;
    int _passedSecond = 0;
    ITimerTask* _timerTask = nullptr;
};

}  // namespace Managements::Gameplay::Enemy
