#include "gameplay/enemies/EnemyBossReSpawnTimer.h"

#include "engine/canvas/Label.h"

namespace Managements::Gameplay::Enemy {

void EnemyBossReSpawnTimer::Describe(TypeBuilder<EnemyBossReSpawnTimer>& type) {
    type.Field("_timerText", &EnemyBossReSpawnTimer::_timerText);
}

void EnemyBossReSpawnTimer::StartTimer(int seconds) {
    _seconds = seconds;
    _passedSecond = 0;
    ShowTime();
    _timerTask->StartRepeatTimerTask({this, &EnemyBossReSpawnTimer::OnTick}, 1, seconds);
}

void EnemyBossReSpawnTimer::StopTimer() { _timerTask->StopRepeatTimerTask({this, &EnemyBossReSpawnTimer::OnTick}); }

void EnemyBossReSpawnTimer::OnTick() {
    ++_passedSecond;
    ShowTime();
}

void EnemyBossReSpawnTimer::ShowTime() {
    const int remaining = _seconds - _passedSecond;
    _timerText->SetText(fmt::format("{}:{:02}", remaining / 60, remaining % 60));
}

}  // namespace Managements::Gameplay::Enemy
