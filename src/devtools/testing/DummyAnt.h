#pragma once

#include "engine/render/Renderer.h"
#include "frame/Prelude.h"
#include "gameplay/progression/SwarmStats.h"
#include "gameplay/swarm/IAnt.h"

namespace Managements::Gameplay::Enemy {

/// A target that stands still for enemies to chase and bite. It flashes red when hit, and goes after `maxHealth` hits.
class DummyAnt final : public Component, public Services::Abstraction::Ant::IAnt {
public:
    static void Describe(TypeBuilder<DummyAnt>& type);

    const SwarmStats& SwarmData() const override { return _swarmData; }
    Vec3 Position() const override { return GetTransform().Position(); }
    Vec3 AttackPosition() const override { return GetTransform().Position(); }
    Ref<AntBody> GetAntBody() const override { return nullptr; }
    bool IsDead() const override { return false; }
    bool IsLeader() const override { return true; }
    /// Every hit counts the same.
    void TakeDamage(float damage) override;
    void SetBody(Ref<AntBody> /*bodyTemplate*/) override {}

    int AttackCount() const { return _attackCounter; }

private:
    void Awake() override;
    Routine HitRoutine();
    void Paint(const Color& color);

    int _maxHealth = 3;
    SwarmStats _swarmData;  ///< Never set: all its numbers are 0.
    int _attackCounter = 0;
    Ref<Engine::Renderer> _renderer;
    RoutineHandle _hitRoutine;
};

}  // namespace Managements::Gameplay::Enemy
