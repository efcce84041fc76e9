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

/// Turns the pointers' input into the events of `PointerHandlers.h`, in `Phase::Pointer`. Each pointer presses, drags
/// and clicks on its own.
class EventSystem final : public Subsystem {
public:
    static EventSystem& Current() { return Application::System<EventSystem>(); }
    EventSystem();

    /// The objects of the graphics at a screen point, on every canvas or on those below `root`, front first.
    static std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint, const Transform* root = nullptr);

    /// How far the pointer must move from the press before a drag begins, in pixels.
    static float DragThreshold();

    /// How many pointers it follows: those that are down.
    std::size_t PressCount() const { return _presses.size(); }

private:
    /// What one pointer holds, from its press to its release.
    struct Press {
        PointerEventData event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> draggable;
        Vec2 lastDragPosition;
        bool isDragging = false;
    };

    void Dispatch();
    std::vector<Press>::iterator FindPress(int pointerId);
    Press& PressOf(int pointerId);
    bool IsHeld(const SceneObject* object) const;
    void Begin(Press& press, Vec2 position);
    void Move(Press& press, Vec2 position);
    void Release(Press& press, bool isCancelled);
    static void EndPress(Press& press, bool isCancelled);
    static void EndDrag(Press& press, bool isCancelled);
    void DropDeactivated();

    /// One for each pointer that is down, from its press to its release or cancel. The room of a lifted pointer's is
    /// kept, so that a steady frame allocates nothing.
    std::vector<Press> _presses;
};

}  // namespace Engine
