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
    if (!Rect{Vec2(0), Screen::Size()}.Contains(screenPoint)) return {};
    for (const CanvasSystem::Layer& layer : CanvasSystem::Get().SortLayers()) {
        if (layer.mode == RenderMode::WorldSpace || !TakesHits(*layer.canvas)) continue;
        if (root == nullptr || layer.canvas->GetTransform().IsChildOf(*root)) WalkGraphics(*layer.canvas, collector);
    }
    std::ranges::reverse(collector.hits);
    return std::move(collector.hits);
}

float EventSystem::DragThreshold() { return Screen::Size().y / 96; }

void EventSystem::Dispatch() {
    for (const PointerEvent& input : Input::PointerEvents()) {
        DropDeactivated();
        if (input.kind == PointerEvent::Kind::Press) {
            Press(input.position);
            continue;
        }
        Move(input.position);
        if (input.kind != PointerEvent::Kind::Move) Release(input.kind == PointerEvent::Kind::Cancel);
    }
}

void EventSystem::Press(Vec2 position) {
    _event = {position, position};
    _lastDragPosition = position;
    SceneObject* hit = FrontHit(position);
    _pressed = FindHandler<IPointerDownHandler, IPointerUpHandler>(hit);
    _clickable = FindHandler<IPointerClickHandler>(hit);
    _draggable = FindHandler<IDragHandler>(hit);
    Send(_pressed, &IPointerDownHandler::OnPointerDown, _event);
}

void EventSystem::Move(Vec2 position) {
    _event.position = position;
    _event.delta = position - _lastDragPosition;
    if (!_draggable || _event.delta == Vec2(0)) return;
    if (!_isDragging) {
        const Ref<IDragHandler> handler = _draggable->GetComponent<IDragHandler>();
        if (!handler || (handler->UsesDragThreshold() && glm::length(_event.delta) < DragThreshold())) return;
        _clickable = nullptr;
        if (_pressed != _draggable) EndPress(true);
        _isDragging = true;
        Send(_draggable, &IDragHandler::OnBeginDrag, _event);
    }
    Send(_draggable, &IDragHandler::OnDrag, _event);
    _lastDragPosition = position;
}

void EventSystem::Release(bool isCancelled) {
    const SceneObject* clickable = std::exchange(_clickable, nullptr);
    const bool isClick = !isCancelled && clickable != nullptr &&
                         FindHandler<IPointerClickHandler>(FrontHit(_event.position)) == clickable;
    EndPress(isCancelled);
    if (isClick) Send(clickable, &IPointerClickHandler::OnPointerClick, _event);
    EndDrag(isCancelled);
}

void EventSystem::EndPress(bool isCancelled) {
    Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp,
         {_event.position, _event.pressPosition, Vec2(0), isCancelled}, Reach::All);
}

void EventSystem::EndDrag(bool isCancelled) {
    const SceneObject* dragged = std::exchange(_draggable, nullptr);
    if (!std::exchange(_isDragging, false)) return;
    Send(dragged, &IDragHandler::OnEndDrag, {_event.position, _event.pressPosition, Vec2(0), isCancelled}, Reach::All);
}

void EventSystem::DropDeactivated() {
    if (_clickable && !_clickable->ActiveInHierarchy()) _clickable = nullptr;
    if (_pressed && !_pressed->ActiveInHierarchy()) EndPress(true);
    if (_draggable && !_draggable->ActiveInHierarchy()) EndDrag(true);
}

}  // namespace Engine
