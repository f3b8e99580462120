#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Child.h"

class LayoutQueue;

/// Moves its part "Content" inside that part's parent, the viewport, by drags and by the wheel. It needs an image to be
/// hit between the items, and a `RectMask` to cut them off.
///
///     direction="horizontal"   vertical (the default), horizontal or both
///     movement="clamped"       elastic (the default) springs back from beyond the ends; free has no ends
///     inertia="false"          stops when it is let go
///     wheel-step="160"         how far a notch scrolls; 0 ignores the wheel
///     span="1080"              the travel between normalised 0 and 1, to count in pages; by default all of it
///
/// A drag across its direction goes to whatever scrolls around it. Content that is smaller than the viewport rests
/// where its pivot says.
class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    NESTED_ENUM(Direction, Vertical, Horizontal, Both);
    NESTED_ENUM(Movement, Elastic, Clamped, Free);

    /// The new normalised position, at most once a frame, however the content was moved.
    Event<Vec2> ValueChanged;

    SceneObject& Content() const { return *_content; }
    SceneObject& Viewport() const { return *_content->Parent(); }

    /// 0 shows the content's left or bottom end and 1 its right or top end. Neither reading nor setting clamps it.
    Vec2 NormalizedPosition() const;
    /// These bring pending layouts up to date first, and stop the motion on their axis.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    /// Jumps the least distance that shows an object of the content.
    void Reveal(const SceneObject& item);

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    void StopMovement() { SetVelocity({}); }
    bool IsDragging() const { return _dragging; }
    /// While this is off the player cannot scroll, but code can.
    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    bool IsInputEnabled() const { return _inputEnabled; }

    void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Configure(const Markup& markup) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const;
    /// The anchored positions that the content can rest at.
    Rect RestingRange() const;
    float Span(int axis, const Rect& range) const { return _span > 0 ? _span : range.Size()[axis]; }
    float Nearest(int axis, float position) const;
    void SetNormalizedPosition(int axis, float position);
    float Coast(int axis, float position, float seconds);

    Inject<LayoutQueue> _layouts;
    Child<SceneObject> _content{"Content"};
    Direction _direction = Direction::Vertical;
    Movement _movement = Movement::Elastic;
    bool _inertia = true;
    float _wheelStep = 160;
    float _span = 0;
    bool _inputEnabled = true;

    bool _dragging = false;
    /// From the pointer to the content's position, both in the viewport's space.
    Vec2 _grip;
    Vec2 _velocity;
    /// What the wheel has asked for, and the content has yet to travel.
    Vec2 _wheelTravel;
    Vec2 _lastPosition;
};
