#pragma once

#include <array>
#include <span>

#include "engine/physics/Collider.h"
#include "frame/contracts/IToastService.h"
#include "gameplay/swarm/Nest.h"
#include "gameplay/swarm/SwarmNames.h"

namespace Managements::Gameplay::Swarm::Leader {

class LeaderAttackController;

/// Gathers the loot that the leader walks over, drops it for a fight, and hands it in at a nest.
class LeaderCarryController final : public Component, public IInitializable {
public:
    static constexpr float SHOW_TOAST_DELAY = 5;  ///< Seconds between two messages that the leader is full.

    static void Describe(TypeBuilder<LeaderCarryController>& type);

    void Initialize(IServiceProvider& services) override;
    void SetData(Ref<IAnt> ant, int carrySize);
    /// A smaller capacity drops nothing.
    void SetCarryValue(int carrySize) { _carrySize = carrySize; }

    /// Once a physics step. A leader that is partly loaded takes what is close at once.
    void DetectCollectables();
    /// Once a frame. A leader that carries nothing takes as much as it can of what was detected.
    void CarryUpdate();
    /// This ends a delivery: what was thrown still lands in the nest, the rest falls to the ground.
    void Drop();
    /// Throws the items in one by one, and also those that are picked up meanwhile.
    void DropToNest(Ref<Nest> nest);
    void OnCarryParentChanged(Transform& carryPoint);

    /// In the order of picking up. Delivered items count until the delivery has ended.
    std::span<const Ref<Collectable>> CarriedItems() const { return _carriedItems; }
    bool IsCarrying() const { return !_carriedItems.empty(); }
    int CarrySize() const { return _carrySize; }

    /// Where the carried item of that index lies, from the carry point: the first on the middle of the back, the next
    /// in rings around it, each ring a layer higher and narrower than the one below, up to `HEAP_LAYERS`; later rings
    /// fill the gaps of the top one. So the load is a low heap that leaves the leader in view, whatever its size.
    static Vec3 HeapPlace(int index, float ringRadius, float layerHeight);
    static constexpr int HEAP_RING = 6;
    static constexpr int HEAP_LAYERS = 3;

private:
    bool IsFull() const { return std::ssize(_carriedItems) >= _carrySize; }
    void Take(Collectable& item);
    Transform& PlaceInHeap(Transform& carryPoint, int index) const;
    void WarnIfDue();
    Routine Deliver();
    void Unload();
    void OnTargetEnemyChanged(Ref<IEnemy> enemy);

    Engine::LayerMask _collectableLayer;
    float _radius = 0.5f;        ///< Of the search, while empty or full.
    float _radiusWhenCarry = 2;  ///< While partly loaded.
    float _heapRadius = 0.2f;    ///< Of the carried load's lowest ring.
    float _heapRise = 0.1f;      ///< From one ring of the load to the next.
    Ref<Transform> _carryPoint;  ///< The centre of the search.
    Ref<LeaderAttackController> _leaderAttackController;

    Ref<IAnt> _thisAnt;
    int _carrySize = 0;
    std::array<Ref<Engine::Collider>, 20> _collectableResults;
    std::vector<Ref<Collectable>> _targets;
    std::vector<Ref<Collectable>> _carriedItems;
    Ref<Nest> _deliveryNest;  ///< Set while a delivery runs.
    RoutineHandle _delivery;
    std::size_t _thrownCount = 0;  ///< That many of the carried items are the nest's, or the pool's, by now.
    bool _isPickingUp = false;
    float _toastTimer = 0;

    IEvent* _event = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IVibrationService* _vibrateService = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    Services::Abstraction::IToastService* _toastService = nullptr;
};

}  // namespace Managements::Gameplay::Swarm::Leader
