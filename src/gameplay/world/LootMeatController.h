#pragma once

#include "gameplay/enemies/IEnemy.h"
#include "gameplay/world/Collectable.h"

namespace Managements::Gameplay {

/// Stands where a body was chewed up, and scatters its meat.
class LootMeatController final : public Component, public IInitializable {
public:
    static constexpr float SEPARATION_RADIUS = 1;
    static constexpr float SAMPLE_RADIUS = 2;
    static constexpr float JUMP_POWER = 1;
    static constexpr float JUMP_DURATION = 0.5f;

    static void Describe(TypeBuilder<LootMeatController>& type);

    void Initialize(IServiceProvider& services) override { _serviceProvider = &services; }
    /// The items land on ground that `enemy` could walk on, so never behind a gate.
    void SeparateBodyParts(int bodyPartCount, const Services::Abstraction::IEnemy& enemy);

    /// What each piece of a body is.
    Ref<Collectable> CollectableTemplate() const { return _collectableTemplate; }

private:
    Ref<Collectable> _collectableTemplate;
    IServiceProvider* _serviceProvider = nullptr;
};

}  // namespace Managements::Gameplay
