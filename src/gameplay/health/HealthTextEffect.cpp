#include "gameplay/health/HealthTextEffect.h"

#include "engine/animation/Animation.h"
#include "engine/canvas/Fitters.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "gameplay/health/ProgressBarPool.h"
#include "gameplay/swarm/camera/CameraManager.h"

namespace Managements::Gameplay {

namespace {

constexpr float HEIGHT = 1;
constexpr float SCATTER = 0.3f;

}  // namespace

void HealthTextEffect::Describe(TypeBuilder<HealthTextEffect>& type) {
    type.Field("_decreasedColor", &HealthTextEffect::_decreasedColor)
        .Field("_increasedColor", &HealthTextEffect::_increasedColor)
        .Field("_criticalColor", &HealthTextEffect::_criticalColor)
        .Field("_text", &HealthTextEffect::_text)
        .Field("_animation", &HealthTextEffect::_animation);
}

void HealthTextEffect::Initialize(IServiceProvider& services) {
    _taskRunner = services.GetService<ITaskRunner>();
    _pool = services.GetService<Korvane::PoolDomain::Abstraction::IPool>();
    _cameraManager = services.GetService<Camera::CameraManager>();
    _barPool = services.GetService<ProgressBarPool>();
    _updateTask = services.GetService<IUpdateTask>();
}

void HealthTextEffect::SetPositionAndRotation(const Vec3& position) {
    const float x = Random::Range(-SCATTER, SCATTER);
    const float z = Random::Range(-SCATTER, SCATTER);
    GetTransform().SetPosition(position + Vec3(x, HEIGHT, z));

    const float pitch = Math::EulerAngles(_cameraManager->MainCamera()->GetTransform().Rotation()).x;
    GetTransform().SetRotation(Math::Euler({pitch, 0, 0}));

    if (const Ref<Engine::ScreenSizeFitter> fitter = GetComponent<Engine::ScreenSizeFitter>()) fitter->Fit();
    KeepClearOfBars();
}

// Its rect holds the whole of its rise. The bars move while it rises (their creatures walk, the camera comes near
// and they slide below the HUD), so it keeps clear of them in every frame.
void HealthTextEffect::KeepClearOfBars() {
    if (_barPool) _barPool->KeepClearOfLabelledBars(GetTransform());
}

void HealthTextEffect::PlayEffect(int value, bool isCritical) {
    _text->SetColor(isCritical ? _criticalColor : value > 0 ? _increasedColor : _decreasedColor);
    _text->SetText(value > 0 ? fmt::format("+{}", value) : std::to_string(-static_cast<long long>(value)));
    _animation->Play();
    if (_updateTask && !std::exchange(_isRising, true)) {
        _updateTask->RegisterLateUpdateTask({this, &HealthTextEffect::KeepClearOfBars});
    }
    _taskRunner->StartDelayTask(_animation->Clip()->Length(), {this, &HealthTextEffect::ReturnToPool});
}

// One that is destroyed as it rises has nothing to undo: its callback goes with it, and the scheduler may be gone
// first.
void HealthTextEffect::ReturnToPool() {
    if (_updateTask && std::exchange(_isRising, false)) {
        _updateTask->UnRegisterLateUpdateTask({this, &HealthTextEffect::KeepClearOfBars});
    }
    _pool->AddGameBehavior(*this);
}

}  // namespace Managements::Gameplay
