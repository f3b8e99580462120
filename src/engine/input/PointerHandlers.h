#pragma once

#include "engine/scene/SceneObject.h"

/// What a touch or the wheel did, in canvas units.
struct PointerEvent {
    /// How far a touch must travel before it counts as a drag.
    static constexpr float DragThreshold = 20;

    int TouchId = 0;
    Vec2 Position;
    /// Since the previous frame. For the wheel: the notches, with y positive away from the player.
    Vec2 Delta;
    Vec2 PressPosition;
    /// What the touch landed on.
    Ref<SceneObject> Hit;
    /// The player did not let go: a drag took the touch over, or the game was paused.
    bool Interrupted = false;

    Vec2 Travel() const { return Position - PressPosition; }
    bool IsPastThreshold() const { return Travel().Length() >= DragThreshold; }
};

// An event starts at the graphic under the pointer and bubbles up to the first object that has an enabled component
// with the matching interface. All such components of that object receive it.
// A release sends up, then click or end-drag. A touch that has become a drag never clicks.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Once for every press, wherever it ends; early if another object starts dragging.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IPotentialDragHandler {
public:
    virtual ~IPotentialDragHandler() = default;
    /// A press, even if a button inside has taken it.
    virtual void OnPotentialDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Asked as the touch moves, from the inside out, until one agrees. Its object then has the whole drag.
    virtual bool WantsDrag(const PointerEvent& event) const { return event.IsPastThreshold(); }
    /// Once in each frame in which the touch moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// This and the next need an `IDragHandler` on the same object.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Marks a component that receives pointer events even while it is disabled.
class IHandlesWhileDisabled {
public:
    virtual ~IHandlesWhileDisabled() = default;
};
