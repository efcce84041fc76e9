/*
 * Loot passes through two lists: the physics step fills _targets with free items near an empty
 * leader, and the frame update moves them to _carriedItems, nearest first. A partly loaded leader
 * skips _targets and takes close items in the physics step itself. A delivery throws the load into
 * a nest one item at a time, and _thrownCount divides the list into what is gone and what is still
 * on the back. Drop and the end of a delivery both finish in Unload, which resets that state as a
 * whole.
 */
#include "gameplay/swarm/leader/LeaderCarryController.h"

#include "engine/physics/Physics.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/AntBody.h"
#include "gameplay/swarm/leader/LeaderAttackController.h"

namespace Managements::Gameplay::Swarm::Leader {

using Common::Extensions::VectorExtensions::ToVectorXZ;
using Services::Abstraction::IToastService;

namespace {

// Measured in space from the carry point, and only for a partly loaded leader: with the carry
// point 0.45 above an item, the item must be within 0.6 along the ground.
constexpr float PICK_UP_DISTANCE = 0.75f;
constexpr float SECONDS_PER_THROW = 0.15f;

// Take selects an item before it picks it up, so a second collider of the same item fails this
// test within the same pass.
bool IsFree(const Ref<Collectable>& item) {
    return item && item->IsActiveAndEnabled() && !item->IsPickedUp() && !item->IsSelected();
}

}  // namespace

void LeaderCarryController::Describe(TypeBuilder<LeaderCarryController>& type) {
    type.Field("_collectableLayer", &LeaderCarryController::_collectableLayer)
        .Field("_radius", &LeaderCarryController::_radius)
        .Field("_radiusWhenCarry", &LeaderCarryController::_radiusWhenCarry)
        .Field("_heapRadius", &LeaderCarryController::_heapRadius)
        .Field("_heapRise", &LeaderCarryController::_heapRise)
        .Field("_carryPoint", &LeaderCarryController::_carryPoint)
        .Field("_leaderAttackController", &LeaderCarryController::_leaderAttackController);
}

void LeaderCarryController::Initialize(IServiceProvider& services) {
    _vibrateService = services.GetService<IVibrationService>();
    _audioEffect = services.GetService<IAudioEffect>();
    _taskRunner = services.GetService<ITaskRunner>();
    _event = services.GetService<IEvent>();
    _toastService = services.GetService<IToastService>();
    _targets.reserve(_collectableResults.size());
    ListenToEvent(_event, EEventType::OnTargetEnemyChanged, Bind(this, &LeaderCarryController::OnTargetEnemyChanged));
}

void LeaderCarryController::SetData(Ref<IAnt> ant, int carrySize) {
    _thisAnt = ant;
    _carrySize = carrySize;
}

void LeaderCarryController::DetectCollectables() {
    if (_isPickingUp) return;

    const Vec3 center = _carryPoint->Position();
    const float radius = IsCarrying() && !IsFull() ? _radiusWhenCarry : _radius;
    const int count =
        Engine::Physics::OverlapSphere(ToVectorXZ(center), radius, _collectableResults, _collectableLayer);
    // At 0 while there is room, so the first message comes as soon as a full leader meets a free
    // item; after that the timer has to run down first.
    _toastTimer = IsFull() ? _toastTimer - Time::DeltaTime() : 0;

    _targets.clear();
    for (const Ref<Engine::Collider>& collider : std::span(_collectableResults).first(count)) {
        const Ref<Collectable> item = collider->GetComponent<Collectable>();
        if (!IsFree(item)) continue;

        // Tested anew for each item, since Take may have filled the last place. With 4 of 5
        // carried and two free items close by, the first is taken and the second brings up the
        // message.
        if (IsFull()) {
            WarnIfDue();
        } else if (!IsCarrying()) {
            if (std::ranges::count(_targets, item) == 0) _targets.push_back(item);
        } else if (glm::distance(item->GetTransform().Position(), center) <= PICK_UP_DISTANCE) {
            Take(*item);
            BroadcastEvent(_event, EEventType::OnCollectablePickedUp);
        }
    }
}

void LeaderCarryController::CarryUpdate() {
    // A follower may have come first since the last physics step.
    std::erase_if(_targets, [](const Ref<Collectable>& item) { return !IsFree(item); });
    if (_targets.empty() || _isPickingUp || _leaderAttackController->IsBitting()) return;

    const Vec3 leader = GetTransform().Position();
    // With room for 3 and five targets, the three nearest are taken and the others stay where they
    // are.
    std::ranges::stable_sort(_targets, {}, [&](const Ref<Collectable>& item) {
        return Math::SqrLength(item->GetTransform().Position() - leader);
    });

    // Keeps DetectCollectables from clearing _targets while the loop below walks through them.
    _isPickingUp = true;
    _vibrateService->PlayVibrate();
    _audioEffect->PlaySound({ESwarmAudio::CollectMeatLeader});
    for (const Ref<Collectable>& item : _targets) {
        if (!IsFull()) Take(*item);
    }
    _targets.clear();
    _isPickingUp = false;
    BroadcastEvent(_event, EEventType::OnCollectablePickedUp);
}

void LeaderCarryController::Drop() {
    if (!IsCarrying()) return;
    // The routine has to stop before Unload empties the list and the nest that it works with.
    if (_deliveryNest) _taskRunner->StopRoutineTask(_delivery);
    // With 5 items and 2 thrown, those at index 2, 3 and 4 fall; the first two are no longer the
    // leader's.
    for (const Ref<Collectable>& item : CarriedItems().subspan(_thrownCount)) item->Drop();
    Unload();
}

// May be called each frame: a running delivery is only pointed at the given nest, never started
// twice. The nest must not be null, as Deliver dereferences it.
void LeaderCarryController::DropToNest(Ref<Nest> nest) {
    if (!IsCarrying()) return;
    const bool isDelivering = _deliveryNest;
    _deliveryNest = nest;
    if (!isDelivering) _delivery = _taskRunner->StartRoutineTask(Deliver());
}

void LeaderCarryController::OnCarryParentChanged(Transform& carryPoint) {
    for (std::size_t i = _thrownCount; i < _carriedItems.size(); ++i) {
        _carriedItems[i]->ChangeParent(PlaceInHeap(carryPoint, static_cast<int>(i)));
    }
}

void LeaderCarryController::Take(Collectable& item) {
    item.SetIsSelected(true);
    // The size before the item is added is its index, so the first goes to place 0. Thrown items
    // still count, so one picked up during a delivery gets a place of its own.
    item.PickUp(PlaceInHeap(*_thisAnt->GetAntBody()->CarryPoint(), static_cast<int>(_carriedItems.size())));
    _carriedItems.emplace_back(item);
}

// Index 8 with radius 0.2 and height 0.1: ring 1, layer 1, angle (1 + 0.5) * 60 = 90 degrees,
// radius 0.2 * 0.7 = 0.14, so the place is (0.14, 0.1, 0).
Vec3 LeaderCarryController::HeapPlace(int index, float ringRadius, float layerHeight) {
    if (index <= 0) return {};
    const int ring = (index - 1) / HEAP_RING;
    const int layer = std::min(ring, HEAP_LAYERS - 1);
    // A ring turns by half a gap from the one below, so that its pieces rest between those.
    const float angle = (static_cast<float>((index - 1) % HEAP_RING) + 0.5f * static_cast<float>(ring)) *
                        glm::two_pi<float>() / HEAP_RING;
    const float radius = ringRadius * (1 - 0.3f * static_cast<float>(layer));
    return {radius * std::sin(angle), layerHeight * static_cast<float>(layer), radius * std::cos(angle)};
}

/// The places are the carry point's children, made as they are first needed.
Transform& LeaderCarryController::PlaceInHeap(Transform& carryPoint, int index) const {
    const std::string name = fmt::format("Load{}", index);
    // A place that is found keeps the position it was made with, whatever the heap's radius and
    // rise are by now.
    if (const Ref<Transform> place = carryPoint.Find(name)) return *place;
    Transform& place = SceneObject::Create(name, carryPoint).GetTransform();
    place.SetLocalPosition(HeapPlace(index, _heapRadius, _heapRise));
    return place;
}

void LeaderCarryController::WarnIfDue() {
    if (_toastTimer > 0) return;
    _toastTimer = SHOW_TOAST_DELAY;
    _toastService->ShowToast("NO SPACE", IToastService::USUAL_DURATION);
}

Routine LeaderCarryController::Deliver() {
    // The size is read again after each wait, the one after the last throw included, so late items
    // still join. Four items go at about 0, 0.15, 0.3 and 0.45 seconds, and the load is cleared at
    // about 0.6.
    while (_thrownCount < _carriedItems.size()) {
        _carriedItems[_thrownCount++]->DropToNest(*_deliveryNest);
        co_await Engine::WaitForSeconds(SECONDS_PER_THROW);
    }
    Unload();
}

// A null _deliveryNest stands for no running delivery, so it is reset together with the list and
// the count, and before the event, whose listeners then find an empty leader.
void LeaderCarryController::Unload() {
    _carriedItems.clear();
    _thrownCount = 0;
    _deliveryNest = nullptr;
    BroadcastEvent(_event, EEventType::OnCollectableDrop);
}

void LeaderCarryController::OnTargetEnemyChanged(Ref<IEnemy> enemy) {
    if (enemy) Drop();
}

}  // namespace Managements::Gameplay::Swarm::Leader
