/*
 * Counts down whole seconds on a label and lifts its plate while that would cover the leader on
 * the screen. A repeating one-second task drives the text and a late update drives the height;
 * StartTimer registers both and StopTimer removes both. Initialize must come first, since it
 * fetches the services and records the resting position from which each lift is measured.
 */
#include "gameplay/enemies/EnemyBossReSpawnTimer.h"

#include "engine/canvas/Label.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "gameplay/world/ILocationService.h"

namespace Managements::Gameplay::Enemy {

namespace {

/// The leader's middle, above the point where it stands.
constexpr Vec3 LEADER_MIDDLE{0, 0.5f, 0};
/// How far the plate keeps from the leader's middle on the screen, as a share of the screen's height.
constexpr float LEADER_CLEARANCE = 0.06f;
// Lifts are tried from 0 in these steps, so one search makes at most 20 tests before it settles
// for the highest rise.
constexpr float RISE_STEP = 0.25f;
constexpr float HIGHEST_RISE = 5;
constexpr float RISE_SPEED = 6;  ///< Units a second.

}  // namespace

void EnemyBossReSpawnTimer::Describe(TypeBuilder<EnemyBossReSpawnTimer>& type) {
    type.Field("_timerText", &EnemyBossReSpawnTimer::_timerText).Field("_plate", &EnemyBossReSpawnTimer::_plate);
}

void EnemyBossReSpawnTimer::Initialize(IServiceProvider& services) {
    _timerTask = services.GetService<ITimerTask>();
    _updateTask = services.GetService<IUpdateTask>();
    _locationService = services.GetService<Services::Abstraction::ILocationService>();
    _restingPosition = GetTransform().LocalPosition();
}

void EnemyBossReSpawnTimer::StartTimer(int seconds) {
    _seconds = seconds;
    _passedSecond = 0;
    ShowTime();
    _timerTask->StartRepeatTimerTask({this, &EnemyBossReSpawnTimer::OnTick}, 1, seconds);
    _updateTask->RegisterLateUpdateTask({this, &EnemyBossReSpawnTimer::KeepOffLeader});
    _lift = WantedLift();
    // The search has moved the plate while testing, so the position must be set again. The first
    // lift is taken at once; later changes glide.
    GetTransform().SetLocalPosition(_restingPosition + Vec3(0, _lift, 0));
}

void EnemyBossReSpawnTimer::StopTimer() {
    _timerTask->StopRepeatTimerTask({this, &EnemyBossReSpawnTimer::OnTick});
    _updateTask->UnRegisterLateUpdateTask({this, &EnemyBossReSpawnTimer::KeepOffLeader});
}

void EnemyBossReSpawnTimer::OnTick() {
    ++_passedSecond;
    ShowTime();
}

void EnemyBossReSpawnTimer::ShowTime() {
    const int remaining = _seconds - _passedSecond;
    // 125 seconds left show as 2:05.
    _timerText->SetText(fmt::format("{}:{:02}", remaining / 60, remaining % 60));
}

void EnemyBossReSpawnTimer::KeepOffLeader() {
    const float step = Time::DeltaTime() * RISE_SPEED;
    // A frame of 0.02 seconds moves the plate by at most 0.12 units, up or down.
    _lift += std::clamp(WantedLift() - _lift, -step, step);
    GetTransform().SetLocalPosition(_restingPosition + Vec3(0, _lift, 0));
}

float EnemyBossReSpawnTimer::WantedLift() const {
    float lift = 0;
    while (lift < HIGHEST_RISE && CoversLeader(lift)) lift += RISE_STEP;
    return lift;
}

bool EnemyBossReSpawnTimer::CoversLeader(float lift) const {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    const Ref<Transform> leader = _locationService ? _locationService->PlayerTransform() : nullptr;
    if (!camera || !leader || !_plate) return false;

    // Really moves the plate, although the method is const, because the matrix below must reflect
    // the tested lift. Callers have to set the final position afterwards.
    GetTransform().SetLocalPosition(_restingPosition + Vec3(0, lift, 0));
    const Engine::Rect rect = _plate->GetRect();
    const Engine::Mat4 toWorld = _plate->LocalToWorld();
    const Vec2 corner1(camera->WorldToScreenPoint(toWorld * Engine::Vec4(rect.min, 0, 1)));
    const Vec2 corner2(camera->WorldToScreenPoint(toWorld * Engine::Vec4(rect.Max(), 0, 1)));
    const Vec2 leaderPoint(camera->WorldToScreenPoint(leader->Position() + LEADER_MIDDLE));
    const Vec2 margin(LEADER_CLEARANCE * static_cast<float>(Engine::Screen::Height()));
    // Either corner may come out lower on the screen, hence the minimum and maximum. On a screen
    // 1000 pixels high the margin adds 60 on each side.
    const Vec2 low = glm::min(corner1, corner2) - margin;
    const Vec2 high = glm::max(corner1, corner2) + margin;
    return glm::all(glm::greaterThanEqual(leaderPoint, low)) && glm::all(glm::lessThanEqual(leaderPoint, high));
}

}  // namespace Managements::Gameplay::Enemy
