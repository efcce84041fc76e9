#pragma once

#include "frame/Prelude.h"
#include "gameplay/world/CollectibleData.h"

namespace Engine {
class Collider;
class Renderer;
}  // namespace Engine

namespace Services::Abstraction {
class ILocationService;
}

namespace Managements::Gameplay {

namespace Swarm {
class Nest;
}

/// A piece of loot. It lies on the ground, is carried, and ends in the nest, or vanishes if nobody wants it.
/// Either way it goes back to the view pool, so a `Ref` to it may outlive this use of it.
class Collectable final : public Component, public ISetuppable {
public:
    static constexpr float JUMP_DURATION = 0.3f;
    static constexpr float DROP_RADIUS = 1;
    static constexpr float SAMPLE_RADIUS = 2;

    static void Describe(TypeBuilder<Collectable>& type);

    void Initialize(IServiceProvider& services) override;
    /// Puts it into play; needed again for every use of a pooled item.
    void Setup() override;

    const Services::Data::CollectibleData& GetCollectibleData() const { return *_collectibleData; }
    bool HasCollectibleData() const { return static_cast<bool>(_collectibleData); }
    /// Also true on its way from its carrier into the nest.
    bool IsPickedUp() const { return _isPickedUp; }
    /// Whether an ant has reserved it and is walking to it.
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool isSelected) { _isSelected = isSelected; }

    /// Does nothing if it is already carried or on its way into the nest.
    void PickUp(Transform& parent);
    /// It hops to the ground nearby, unless it is on its way into the nest.
    void Drop();
    /// It jumps into the nest, which is told when it lands. Does nothing if it is already on its way.
    void DropToNest(Swarm::Nest& targetNest);
    void ChangeParent(Transform& carryPoint);

    float DISAPPEAR_TIME = 30;  ///< Seconds for which it may lie untouched.

private:
    /// Stops whatever it was doing, changes parent, and grows or shrinks to its size there.
    void MoveUnder(Ref<Transform> parent);
    void UpdateCollectable();
    void OnShrunk();
    void BackToPool();
    /// The state of an item that waits in the pool; the next use calls `Setup` again.
    void OnBackToPool();

    Ref<Engine::Renderer> _renderer;
    Ref<Services::Data::CollectibleData> _collectibleData;
    Ref<Engine::Collider> _collider;

    bool _initialized = false;
    bool _isPickedUp = false;
    bool _isSelected = false;
    bool _dropToNest = false;
    float _disappearTimer = 0;

    IEvent* _event = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    IUpdateTask* _updateTask = nullptr;
};

}  // namespace Managements::Gameplay
