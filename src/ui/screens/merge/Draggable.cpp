/*
 * Moves an ant with the finger and decides what happens where it is let go. A drag runs through
 * OnBeginDrag, OnDrag and OnEndDrag, which ends in Drop or in a return to the cell. Drop walks the
 * raycast hits in order and stops at the first one that settles the matter: trash, another item,
 * or a free bought cell. For a merge, two pooled copies play the joining animation while the real
 * target stays scaled to zero. The static _carried is shared by all draggables and lets only one
 * ant be carried at a time.
 */
#include "ui/screens/merge/Draggable.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/scene/ViewPool.h"
#include "frame/contracts/IUserInterfaceService.h"
#include "ui/screens/merge/GridItem.h"

namespace UI::Screen::Merge {

namespace Tweens = Engine::Tweens;
using Engine::Ease;

namespace {

constexpr std::string_view FAKE_ITEM_TEMPLATE_NAME = "MergeFakeItem";
constexpr float SPLIT_SECONDS = 0.2f;
constexpr float JOIN_SECONDS = 0.2f;
constexpr float SPLIT_DISTANCE = 80;  ///< In units of the canvas.
constexpr float JOINED_SCALE = 0.5f;
// Longer than the copies need: they split for 0.2 s and join for 0.2 s, so they are gone at 0.4 s
// and the merged ant starts to grow at 0.5 s.
constexpr float TARGET_HIDDEN_SECONDS = 0.5f;
constexpr float TARGET_GROW_SECONDS = 0.3f;

// A function-local static is created on first use, so it does not depend on the initialization
// order of other statics. The reference lets FakeItemTemplate fill it.
Ref<MergeFakeItem>& FakeItemSlot() {
    static Ref<MergeFakeItem> fakeItemTemplate;
    return fakeItemTemplate;
}

Vec3 AwayFrom(const Vec3& from, const Vec3& other) {
    const Vec3 difference = from - other;
    // Normalizing a zero vector would divide by zero, so two points that practically coincide give
    // no direction and the copy stays where it is.
    return glm::length(difference) < 0.00001f ? Vec3(0) : glm::normalize(difference);
}

}  // namespace

Ref<Draggable> Draggable::_carried;

void Draggable::Describe(TypeBuilder<Draggable>& type) {
    type.Field("_draggingSwarm", &Draggable::_draggingSwarm).Field("_rectTransform", &Draggable::_rectTransform);
}

Ref<MergeFakeItem> Draggable::FakeItemTemplate() {
    Ref<MergeFakeItem>& slot = FakeItemSlot();
    // Loads only while the slot is empty; later calls share the same template.
    if (!slot) slot = Engine::Resources::Load<MergeFakeItem>(FAKE_ITEM_TEMPLATE_NAME);
    return slot;
}

void Draggable::Initialize(IServiceProvider& services) {
    const auto* userInterface = services.GetService<Services::Abstraction::IUserInterfaceService>();
    _canvas = userInterface->ScreenCanvas();
    _raycaster = userInterface->GetRayCaster();
    _eventSystem = &Engine::EventSystem::Current();
    // Loads the template now, so that the first merge does not have to wait for it.
    FakeItemTemplate();
}

void Draggable::OnBeginDrag(const Engine::PointerEventData& /*event*/) {
    _originalPosition = GetTransform().Position();
    // One ant at a time: a second finger could otherwise merge another ant into the one that is being carried.
    if (_draggingSwarm->IsEgg() || _carried) return;
    // Set only for an accepted drag. After a refused one, OnDrag and OnEndDrag see false and do
    // nothing.
    _isDragging = true;
    _carried = this;
    // The carried ant passes over every other cell.
    if (const Ref<Transform> cell = GetTransform().Parent()) cell->SetAsLastSibling();
    _draggingSwarm->OnDragged(true);
}

void Draggable::OnDrag(const Engine::PointerEventData& event) {
    if (!_isDragging) return;
    // The pointer moves in screen pixels, the anchored position in canvas units: at a scale factor
    // of 1.5, a delta of 30 pixels moves the ant by 20.
    _rectTransform->SetAnchoredPosition(_rectTransform->AnchoredPosition() + event.delta / _canvas->ScaleFactor());
}

void Draggable::OnEndDrag(const Engine::PointerEventData& event) {
    if (!_isDragging) return;
    // The drag state is cleared before the early return below, so a cancelled drag does not block
    // the next one.
    _isDragging = false;
    _carried = nullptr;
    _draggingSwarm->OnDragged(false);
    // A drag that the window or a closing screen cut short drops nothing.
    if (event.isCancelled || !GetSceneObject().ActiveInHierarchy()) return ReturnToOriginalPosition();
    Drop(event.position);
}

void Draggable::Drop(Vec2 screenPoint) {
    SwarmItem& dragged = *_draggingSwarm;
    for (const Ref<SceneObject>& hit : _raycaster->Raycast(screenPoint)) {
        // The carried ant lies under the finger itself, so hits on its own parts are passed over.
        if (hit->GetTransform().IsChildOf(GetTransform())) continue;
        // If the item refuses the trash, the same hit goes on to the checks below.
        if (hit->CompareTag(TRASH_TAG) && dragged.MoveToTrash()) return;

        if (const Ref<SwarmItem> other = hit->GetComponentInParent<SwarmItem>()) {
            if (dragged.CanMergeWith(other.Get())) {
                // Has to come before the merge and the return to the pool: the copies take the
                // target's level and sprite from before the merge, and the dragged ant's current
                // position and parent.
                CreateFakeItemAndMerge(*other);
                dragged.SetAntIconRaycast(false);
                other->MergeWhitOtherAnt();
                dragged.OnMerge();
                dragged.ReturnToPool();
                Transform& target = other->GetTransform();
                target.SetLocalScale(Vec3(0));
                Tweens::Scale(target, Vec3(1), TARGET_GROW_SECONDS)
                    .SetDelay(TARGET_HIDDEN_SECONDS)
                    .SetEase(Ease::OutBack);
            } else {
                ReturnToOriginalPosition();
                other->OnCantMerge(&dragged);
            }
            // The first other item decides the drop, merged or not; cells beneath it are not
            // considered.
            return;
        }

        const Ref<GridItem> cell = hit->GetComponentInParent<GridItem>();
        // The ant's own cell still holds it and so does not count as free; a drop there ends in
        // the return below.
        if (cell && cell->IsGridBought() && !cell->AntItem()) {
            // The ant leaves its old cell first, because PlaceItemInGrid gives it the removal
            // callback of the new one.
            dragged.RemoveFromGrid();
            cell->PlaceItemInGrid(dragged);
            GetTransform().SetPosition(cell->GetTransform().Position());
            return;
        }
    }
    ReturnToOriginalPosition();
}

void Draggable::ReturnToOriginalPosition() {
    // The item's place is the middle of its cell, also if the board has moved since the drag began.
    GetTransform().SetLocalPosition(Vec3(0));
}

void Draggable::CreateFakeItemAndMerge(SwarmItem& other) {
    const Ref<MergeFakeItem> original = FakeItemTemplate();
    const Transform& otherTransform = other.GetTransform();
    const Ref<MergeFakeItem> first =
        Engine::ViewPool::Spawn(original, otherTransform.Position(), Quat(), otherTransform.Parent());
    const Ref<MergeFakeItem> second =
        Engine::ViewPool::Spawn(original, GetTransform().Position(), Quat(), GetTransform().Parent());
    const std::string label = std::to_string(other.Level());
    first->SetData(other.Sprite(), label);
    second->SetData(other.Sprite(), label);
    PlayMerge(*first, *second, otherTransform.Position(), _canvas->ScaleFactor());
}

// The copies first move apart along the line between them, then meet at the target while shrinking
// to half size. The distance is scaled from canvas units: at a scale factor of 1.5 each moves 80 *
// 1.5 = 120.
void Draggable::PlayMerge(MergeFakeItem& first, MergeFakeItem& second, const Vec3& target, float scaleFactor) {
    Transform& a = first.GetTransform();
    Transform& b = second.GetTransform();
    const Vec3 apartA = a.Position() + AwayFrom(a.Position(), b.Position()) * SPLIT_DISTANCE * scaleFactor;
    const Vec3 apartB = b.Position() + AwayFrom(b.Position(), a.Position()) * SPLIT_DISTANCE * scaleFactor;
    Engine::Sequence(first)
        .Append(Tweens::Move(a, apartA, SPLIT_SECONDS).SetEase(Ease::OutQuad))
        .Join(Tweens::Move(b, apartB, SPLIT_SECONDS).SetEase(Ease::OutQuad))
        .Append(Tweens::Move(a, target, JOIN_SECONDS).SetEase(Ease::InQuad))
        .Join(Tweens::Move(b, target, JOIN_SECONDS).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(a, Vec3(JOINED_SCALE), JOIN_SECONDS).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(b, Vec3(JOINED_SCALE), JOIN_SECONDS).SetEase(Ease::InQuad))
        .AppendCallback({&first, [&first, &second] {
                             // The callback holds plain references, so both copies must stay
                             // spawned until the sequence ends here.
                             Engine::ViewPool::Despawn(first);
                             Engine::ViewPool::Despawn(second);
                         }});
}

}  // namespace UI::Screen::Merge
