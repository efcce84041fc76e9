#pragma once

#include "engine/core/Math.h"

// What a component implements to hear of the pointers. An event goes to the object of the graphic that was hit or, if
// no enabled component there handles its kind, to the nearest ancestor on which one does. An object takes one pointer
// at a time: while one finger holds it, another finger's press there reaches nothing.

namespace Engine {

/// Positions are screen points.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the last `OnDrag`, or since the press: the deltas add up to the whole way.
    /// The finger did not lift: the window lost the focus, or the object was deactivated. Drop nothing here.
    bool isCancelled = false;
    /// Which finger, or the mouse (`PointerEvent::MOUSE_POINTER`). The events of a press all carry the id of its press.
    int pointerId = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Goes to the object that took the press, wherever and however that ends, and also if it is inactive by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// A press and a release on the same object, with no drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// A drag stays with the object that it began on. Every `OnBeginDrag` is followed by one `OnEndDrag`, also if the
/// object is inactive by then.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}

    /// If not, the least movement begins a drag: right for a stick, wrong for what is also tapped.
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace Engine
