#include "gameplay/health/HealthTextEffect.h"

#include "engine/animation/Animation.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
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
}

void HealthTextEffect::SetPositionAndRotation(const Vec3& position) {
    const float x = Random::Range(-SCATTER, SCATTER);
    const float z = Random::Range(-SCATTER, SCATTER);
    GetTransform().SetPosition(position + Vec3(x, HEIGHT, z));

    const float pitch = Math::EulerAngles(_cameraManager->MainCamera()->GetTransform().Rotation()).x;
    GetTransform().SetRotation(Math::Euler({pitch, 0, 0}));
}

void HealthTextEffect::PlayEffect(int value, bool isCritical) {
    _text->SetColor(isCritical ? _criticalColor : value > 0 ? _increasedColor : _decreasedColor);
    _text->SetText(value > 0 ? fmt::format("+{}", value) : std::to_string(-static_cast<long long>(value)));
    _animation->Play();
    _taskRunner->StartDelayTask(_animation->Clip()->Length(), {this, &HealthTextEffect::ReturnToPool});
}

void HealthTextEffect::ReturnToPool() { _pool->AddGameBehavior(*this); }

}  // namespace Managements::Gameplay
