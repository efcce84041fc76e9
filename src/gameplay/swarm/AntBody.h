#pragma once

#include "engine/Prelude.h"
#include "engine/scene/ViewPool.h"
#include "gameplay/health/HitFlashController.h"

namespace Engine {
class Animator;
}

namespace Managements::Gameplay::Swarm {

/// The model that an ant wears; there is one template for each rank.
class AntBody final : public Component, public Engine::ViewPool::IPooledView {
public:
    static void Describe(TypeBuilder<AntBody>& type);

    Ref<Engine::Animator> GetAnimator() const { return _animator; }
    /// Where carried items hang.
    Ref<Transform> CarryPoint() const { return _carryPoint; }
    Ref<HitFlashController> GetHitFlashController() const { return _hitFlashController; }

    void OnSpawn() override {}
    void OnDespawn() override {}

private:
    Ref<Engine::Animator> _animator;
    Ref<Transform> _carryPoint;
    Ref<HitFlashController> _hitFlashController;
};

}  // namespace Managements::Gameplay::Swarm
