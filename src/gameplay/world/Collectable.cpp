/*
 * Moves a piece of loot between ground, carrier, nest and pool. Setup makes it findable and starts
 * its lifetime timer; pick-up, drop and delivery then change its flags, its parent and its running
 * tween. The timer runs only while the item is neither carried, reserved nor on its way to the
 * nest. Delivery and vanishing both end in BackToPool, which resets the item so that Setup can
 * start its next use.
 */
#include "gameplay/world/Collectable.h"

#include "engine/animation/Tween.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ViewPool.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/Nest.h"
#include "gameplay/world/ILocationService.h"

namespace Managements::Gameplay {

namespace Tweens = Engine::Tweens;

namespace {

constexpr float DROP_HEIGHT = 0.5f;
constexpr float NEST_JUMP_HEIGHT = 1;
constexpr float VANISH_DURATION = 0.5f;

void ResetPlacement(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vec3(1));
}

}  // namespace

void Collectable::Describe(TypeBuilder<Collectable>& type) {
    type.Field("renderer", &Collectable::_renderer)
        .Field("_collectibleData", &Collectable::_collectibleData)
        .Field("_collider", &Collectable::_collider)
        .Field("DISAPPEAR_TIME", &Collectable::DISAPPEAR_TIME);
}

void Collectable::Initialize(IServiceProvider& services) {
    // A pooled item may be initialized again for a new use; it keeps the services from the first
    // time.
    if (std::exchange(_initialized, true)) return;

    _locationService = services.GetService<Services::Abstraction::ILocationService>();
    _updateTask = services.GetService<IUpdateTask>();
    _event = services.GetService<IEvent>();
}

void Collectable::Setup() {
    _locationService->RegisterCollectable(this);
    _collider->SetEnabled(true);
    _updateTask->RegisterUpdateTask({this, &Collectable::UpdateCollectable});
}

void Collectable::PickUp(Transform& parent) {
    if (_dropToNest || _isPickedUp) return;

    if (_event != nullptr) BroadcastEvent(_event, EEventType::OnPickUpItem, _collectibleData->ResourceType);
    _isPickedUp = true;
    MoveUnder(parent);
    Tweens::LocalMove(GetTransform(), {}, JUMP_DURATION);
    _renderer->SetEnabled(true);
}

void Collectable::Drop() {
    using namespace Common::Extensions::VectorExtensions;
    if (_dropToNest) return;

    // Clearing both flags makes the item free for searches again and lets its lifetime timer run.
    _isPickedUp = _isSelected = false;
    MoveUnder(nullptr);
    const Vec3 below = ToVectorXZ(GetTransform().Position());
    const Vec3 wanted = below + ToVector3XZ(Random::InsideUnitCircle() * DROP_RADIUS);
    // The random spot lies within 1 unit and may be off the walkable ground. If no walkable point
    // is within 2 units of it, the item lands straight below.
    const Vec3 landing = Engine::NavMesh::SamplePosition(wanted, SAMPLE_RADIUS).value_or(below);
    Tweens::Jump(GetTransform(), landing, DROP_HEIGHT, 1, JUMP_DURATION);
}

void Collectable::DropToNest(Swarm::Nest& targetNest) {
    // The flag is set first and stays set until the item is back in the pool, so a second call
    // cannot deliver it twice, and PickUp and Drop leave it alone.
    if (std::exchange(_dropToNest, true)) return;

    BroadcastEvent(_event, EEventType::OnDropToNest, _collectibleData->ResourceType, _collectibleData->Weight);
    // From the throw on it is the nest's: nobody may find it as lying in the world, nor set out for it.
    _locationService->RemoveCollectable(this);
    MoveUnder(nullptr);
    Tweens::Jump(GetTransform(), targetNest.GetTransform().Position(), NEST_JUMP_HEIGHT, 1, JUMP_DURATION)
        .OnComplete({this, [this, nest = Ref<Swarm::Nest>(targetNest)] {
                         // The nest gets the data before the item is reset and handed back.
                         nest->OnItemAddToNest(*_collectibleData);
                         BackToPool();
                     }});
}

// Snaps to the new parent at once, without a tween, and leaves the flags alone.
void Collectable::ChangeParent(Transform& carryPoint) {
    GetTransform().SetParent(carryPoint);
    ResetPlacement(GetTransform());
}

void Collectable::MoveUnder(Ref<Transform> parent) {
    // Ends a running jump or shrink, which would otherwise work against the new movement. Callers
    // start their own tween after MoveUnder, since it would be killed here too.
    Tweens::Kill(GetTransform());
    GetTransform().SetParent(parent);
    Tweens::Scale(GetTransform(), Vec3(1), JUMP_DURATION);
}

void Collectable::UpdateCollectable() {
    // Any use starts the count afresh. With a limit of 30, an untouched item at 29.9 passes it
    // with a step of 0.2 and starts to shrink.
    _disappearTimer = _isPickedUp || _isSelected || _dropToNest ? 0 : _disappearTimer + Time::DeltaTime();
    if (_disappearTimer <= DISAPPEAR_TIME) return;

    // Without this reset, each update during the shrink would start another one.
    _disappearTimer = 0;
    Tweens::Scale(GetTransform(), {}, VANISH_DURATION).OnComplete({this, &Collectable::OnShrunk});
}

// A pick-up during the shrink stops it through MoveUnder, but a reservation only sets a flag, so
// that is checked here.
void Collectable::OnShrunk() {
    // An ant that set out for it meanwhile would otherwise fetch an item that is back in the pool.
    if (_isSelected) {
        Tweens::Scale(GetTransform(), Vec3(1), JUMP_DURATION);
    } else {
        BackToPool();
    }
}

void Collectable::BackToPool() {
    Engine::ViewPool::Despawn(*this);
    OnBackToPool();
}

void Collectable::OnBackToPool() {
    _updateTask->UnRegisterUpdateTask({this, &Collectable::UpdateCollectable});
    // A delivered item was already removed when it was thrown; removing it again finds nothing and
    // changes nothing.
    _locationService->RemoveCollectable(this);
    _disappearTimer = 0;
    _isPickedUp = _isSelected = _dropToNest = false;
    Tweens::Kill(GetTransform());
    ResetPlacement(GetTransform());
    _collider->SetEnabled(false);
}

}  // namespace Managements::Gameplay
