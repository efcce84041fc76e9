#pragma once

#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Application.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Lets the pointer hit the graphics of the screen canvas on its object. A canvas that overrides sorting needs its own.
class GraphicRaycaster final : public Component {
public:
    /// The objects of the graphics at a screen point, on this canvas and those nested in it, front first.
    std::vector<Ref<SceneObject>> Raycast(Vec2 screenPoint) const;

private:
    void OnEnable() override;
};

/// Turns the pointer's input into the events of `PointerHandlers.h`, in `Phase::Pointer`.
class EventSystem final : public Subsystem {
public:
    static EventSystem& Current() { return Application::System<EventSystem>(); }
    EventSystem();

    /// The objects of the graphics at a screen point, on every canvas or on those below `root`, front first.
    static std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint, const Transform* root = nullptr);

    /// How far the pointer must move from the press before a drag begins, in pixels.
    static float DragThreshold();

private:
    void Dispatch();
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(bool isCancelled);
    void EndPress(bool isCancelled);
    void EndDrag(bool isCancelled);
    void DropDeactivated();

    PointerEventData _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _clickable;
    Ref<SceneObject> _draggable;
    Vec2 _lastDragPosition;
    bool _isDragging = false;
};

}  // namespace Engine
