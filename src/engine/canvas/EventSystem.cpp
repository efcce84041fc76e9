/*
 * Pointer input becomes down, up, click and drag messages to scene objects. Each pointer that is
 * down has a `Press`, which `Begin` fills from the front hit, `Move` turns into a drag and
 * `Release` finishes; the slots in it say who is still owed an ending. Hits come from walking the
 * screen canvases' layers with a collector. Handlers may deactivate objects at any time, so
 * presses are swept between events and again in the layout phase.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

struct HitCollector {
    Vec2 point;
    std::vector<Ref<SceneObject>> hits;

    static bool Wants(const InheritedStyle& style) { return style.blocksRaycasts; }

    void Visit(const Graphic& graphic, const InheritedStyle&) {
        if (!graphic.RaycastTarget()) return;
        const RectTransform& rect = graphic.GetRectTransform();
        const Vec3 scale = rect.WorldScale();
        // A rect scaled to zero on an axis has no way back from the screen to its local points, so
        // it is ruled out before the conversion.
        if (scale.x * scale.y != 0 && rect.GetRect().Contains(ScreenPointToLocalPoint(rect, point))) {
            hits.emplace_back(graphic.GetSceneObject());
        }
    }
};

bool TakesHits(const Canvas& canvas) {
    const Ref<GraphicRaycaster> raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->Enabled();
}

SceneObject* FrontHit(Vec2 point) {
    const std::vector<Ref<SceneObject>> hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().Get();
}

/// The nearest object, from `object` up, that has a live component with any of these interfaces.
template <class... Handlers>
SceneObject* FindHandler(SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (const auto& component : object->Components()) {
        // A disabled handler doesn't stop the search: the next one further up gets its chance. A
        // label inside a button leads to the button in this way.
        if (component->IsActiveAndEnabled() && (... || Cast<Handlers>(component.get()))) return object;
    }
    const Transform* parent = object->GetTransform().Parent();
    return parent != nullptr ? FindHandler<Handlers...>(&parent->GetSceneObject()) : nullptr;
}

/// What ends a press or a drag also reaches the components that have been disabled since it began.
enum class Reach { Live, All };

template <class Handler>
void Send(const SceneObject* object, void (Handler::*message)(const PointerEventData&), const PointerEventData& event,
          Reach reach = Reach::Live) {
    // Lets callers pass an empty slot of a press without checking it.
    if (object == nullptr) return;
    object->Send([&](Component& component) {
        auto* handler = Cast<Handler>(&component);
        if (handler != nullptr && (reach == Reach::All || component.IsActiveAndEnabled())) (handler->*message)(event);
    });
}

}  // namespace

std::vector<Ref<SceneObject>> GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    return EventSystem::RaycastAll(screenPoint, &GetTransform());
}

void GraphicRaycaster::OnEnable() { EventSystem::Current(); }

EventSystem::EventSystem() {
    Application::Current().Schedule(Phase::Pointer, {this, &EventSystem::Dispatch});
    // Again before the frame's destruction, so that an object that was deactivated and destroyed still hears the end.
    Application::Current().Schedule(Phase::Layout, {this, &EventSystem::DropDeactivated});
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vec2 screenPoint, const Transform* root) {
    HitCollector collector{screenPoint};
    // A point off the screen hits nothing, even where a graphic extends past the edge.
    if (!Rect{Vec2(0), Screen::Size()}.Contains(screenPoint)) return {};
    for (const CanvasSystem::Layer& layer : CanvasSystem::Get().SortLayers()) {
        // Each layer needs a live raycaster on its own canvas; one on the root doesn't serve a
        // nested canvas that sorts apart.
        if (layer.mode == RenderMode::WorldSpace || !TakesHits(*layer.canvas)) continue;
        if (root == nullptr || layer.canvas->GetTransform().IsChildOf(*root)) WalkGraphics(*layer.canvas, collector);
    }
    // Layers and graphics were both visited from back to front.
    std::ranges::reverse(collector.hits);
    // A member isn't moved out implicitly as a local would be, so without the move the list would
    // be copied.
    return std::move(collector.hits);
}

// On a screen 1080 pixels high this is 11.25 pixels.
float EventSystem::DragThreshold() { return Screen::Size().y / 96; }

void EventSystem::Dispatch() {
    for (const PointerEvent& input : Input::PointerEvents()) {
        // Repeated for each event, since the handlers of the one before may have deactivated what
        // a press holds.
        DropDeactivated();
        if (input.kind == PointerEvent::Kind::Press) {
            Begin(PressOf(input.pointerId), input.position);
            continue;
        }
        const auto press = FindPress(input.pointerId);
        // A pointer that is up, such as the mouse hovering, holds nothing to move.
        if (press == _presses.end()) continue;
        // Releases and cancels carry a position too, so a drag gets its last step before it ends.
        Move(*press, input.position);
        if (input.kind == PointerEvent::Kind::Move) continue;
        Release(*press, input.kind == PointerEvent::Kind::Cancel);
        // The iterator is still valid after the handlers have run, since entries are added and
        // erased only within this loop.
        _presses.erase(press);
    }
}

std::vector<EventSystem::Press>::iterator EventSystem::FindPress(int pointerId) {
    return std::ranges::find(_presses, pointerId, [](const Press& press) { return press.event.pointerId; });
}

EventSystem::Press& EventSystem::PressOf(int pointerId) {
    if (const auto found = FindPress(pointerId); found != _presses.end()) return *found;
    Press& press = _presses.emplace_back();
    press.event.pointerId = pointerId;
    return press;
}

bool EventSystem::IsHeld(const SceneObject* object) const {
    // Null is ruled out first because it would equal the empty slots of other presses, and `Begin`
    // would then refuse a hit that merely lacks one kind of handler.
    return object != nullptr && std::ranges::any_of(_presses, [&](const Press& press) {
               return press.pressed == object || press.clickable == object || press.draggable == object;
           });
}

void EventSystem::Begin(Press& press, Vec2 position) {
    press.event = {position, position, Vec2(0), false, press.event.pointerId};
    press.lastDragPosition = position;
    SceneObject* hit = FrontHit(position);
    // Another finger already holds what this one landed on: a second thumb on the stick must not take it over.
    SceneObject* pressed = FindHandler<IPointerDownHandler, IPointerUpHandler>(hit);
    // The three may be different objects: on a button inside a scrolling list, the button can take
    // the press and the click while the list takes the drag.
    SceneObject* clickable = FindHandler<IPointerClickHandler>(hit);
    SceneObject* draggable = FindHandler<IDragHandler>(hit);
    // If one of them is held, the whole press is refused. Its entry stays, empty, until the
    // pointer lifts, and sends nothing.
    if (IsHeld(pressed) || IsHeld(clickable) || IsHeld(draggable)) return;
    press.pressed = pressed;
    press.clickable = clickable;
    press.draggable = draggable;
    Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

void EventSystem::Move(Press& press, Vec2 position) {
    PointerEventData& event = press.event;
    event.position = position;
    // Measured from the last drag position rather than the last event, so that slow movement adds
    // up. With a threshold of 11.25, a move of 6 is held back, and another 6 the same way makes
    // 12, which begins the drag and is reported in full.
    event.delta = position - press.lastDragPosition;
    if (!press.draggable || event.delta == Vec2(0)) return;
    if (!press.isDragging) {
        const Ref<IDragHandler> handler = press.draggable->GetComponent<IDragHandler>();
        if (!handler || (handler->UsesDragThreshold() && glm::length(event.delta) < DragThreshold())) return;
        // From here on the pointer can't click.
        press.clickable = nullptr;
        // An object other than the dragged one gets its up now, as cancelled. If they are the
        // same, it stays pressed until the release.
        if (press.pressed != press.draggable) EndPress(press, true);
        press.isDragging = true;
        Send(press.draggable, &IDragHandler::OnBeginDrag, event);
    }
    Send(press.draggable, &IDragHandler::OnDrag, event);
    press.lastDragPosition = position;
}

void EventSystem::Release(Press& press, bool isCancelled) {
    const SceneObject* clickable = std::exchange(press.clickable, nullptr);
    // What was pressed is clicked if the finger lifts over it, also when something came over it meanwhile, such as a
    // panel that opened: the tap was meant for what was there.
    const bool isClick = !isCancelled && clickable != nullptr &&
                         std::ranges::any_of(RaycastAll(press.event.position), [&](const Ref<SceneObject>& hit) {
                             return FindHandler<IPointerClickHandler>(hit.Get()) == clickable;
                         });
    // The click was decided above, before this message, whose handlers may change what lies under
    // the pointer. The order is up, click, end of drag.
    EndPress(press, isCancelled);
    if (isClick) Send(clickable, &IPointerClickHandler::OnPointerClick, press.event);
    EndDrag(press, isCancelled);
}

void EventSystem::EndPress(Press& press, bool isCancelled) {
    const PointerEventData& event = press.event;
    // The slot is emptied before the message goes out, so the up is sent once: a later call finds
    // null and does nothing.
    Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp,
         {event.position, event.pressPosition, Vec2(0), isCancelled, event.pointerId}, Reach::All);
}

void EventSystem::EndDrag(Press& press, bool isCancelled) {
    const SceneObject* dragged = std::exchange(press.draggable, nullptr);
    // A drag that never passed the threshold had no beginning, so it gets no end, but its object
    // is let go all the same.
    if (!std::exchange(press.isDragging, false)) return;
    const PointerEventData& event = press.event;
    Send(dragged, &IDragHandler::OnEndDrag,
         {event.position, event.pressPosition, Vec2(0), isCancelled, event.pointerId}, Reach::All);
}

void EventSystem::DropDeactivated() {
    for (Press& press : _presses) {
        // A lost click needs no message, whereas a press or a begun drag is ended as cancelled.
        // Each slot is checked by itself, as one object may go while the others stay.
        if (press.clickable && !press.clickable->ActiveInHierarchy()) press.clickable = nullptr;
        if (press.pressed && !press.pressed->ActiveInHierarchy()) EndPress(press, true);
        if (press.draggable && !press.draggable->ActiveInHierarchy()) EndDrag(press, true);
    }
}

}  // namespace Engine
