/*
 * Moves the content by setting its anchored position, directly during a drag and through Coast in
 * LateUpdate the rest of the time. While a drag lasts, LateUpdate measures the speed that OnDrag
 * produces, and after the release Coast spends it. The wheel doesn't set a speed but adds to a
 * distance still to travel; SetVelocity and OnScroll each clear the other kind of motion.
 * RestingRange is the one source for the ends, and it depends on sizes that are current only after
 * a layout flush.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/input/Pointer.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/ui/CanvasGroup.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// How quickly things settle, each as the exponent of a decay per second.
constexpr float CoastFriction = 2.5f;
constexpr float SpringRate = 16;
constexpr float WheelRate = 18;
constexpr float VelocityTracking = 25;

constexpr float SlowestCoast = 8;

// The share of a gap to close in this step. Being exponential, it gives the same result at any
// frame rate: two steps of half the time leave exactly what one whole step leaves.
float ShareSettled(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// How far the content follows a finger that pulls it past an end: less and less, and never out of the viewport.
float RubberBand(float pull, float viewport) {
    // In a viewport of 400, a pull of 100 gives 55 / (1 + 55 / 400), about 48; however long the
    // pull, the result stays below 400.
    constexpr float Give = 0.55f;
    return viewport > 0 ? pull * Give / (1 + std::abs(pull) * Give / viewport) : 0;
}

} // namespace

void ScrollView::Configure(const Markup& markup) {
    markup.Read("direction", _direction);
    markup.Read("movement", _movement);
    markup.Read("inertia", _inertia);
    markup.Read("wheel-step", _wheelStep);
    markup.Read("span", _span);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

bool ScrollView::Scrolls(int axis) const {
    return _direction != (axis == 0 ? Direction::Vertical : Direction::Horizontal);
}

// Content 1000 high in a viewport of 400, with pivot and anchors at the top (1), has 600 hidden
// and a flush of 1000 - 400 = 600, so it rests from 0, showing its top, to 600, showing its
// bottom.
Rect ScrollView::RestingRange() const {
    const Vec2 size = _content->Size() * _content->Scale().XY();
    const Vec2 hidden = size - Viewport().Size();
    const Vec2 anchor = _content->AnchorMin() + (_content->AnchorMax() - _content->AnchorMin()) * _content->Pivot();
    // Where the two bottom left corners meet.
    const Vec2 flush = size * _content->Pivot() - Viewport().Size() * anchor;
    Rect range{flush - hidden, flush};
    // A negative hidden size would turn the range inside out, and std::clamp needs its bounds in
    // order, so both ends become one point. At 300 high in 400 with a top pivot, that is -100 +
    // 100 * 1 = 0.
    for (const int axis : {0, 1})
        if (hidden[axis] < 0)
            range.Min[axis] = range.Max[axis] = flush[axis] - hidden[axis] * _content->Pivot()[axis];
    return range;
}

float ScrollView::Nearest(int axis, float position) const {
    if (_movement == Movement::Free)
        return position;
    const Rect range = RestingRange();
    return std::clamp(position, range.Min[axis], range.Max[axis]);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = RestingRange();
    // An axis with nothing to travel reports the pivot, which also avoids a division by zero.
    Vec2 normalized = _content->Pivot();
    for (const int axis : {0, 1})
        if (const float length = Span(axis, range); length > 0.001f)
            normalized[axis] = (range.Max[axis] - _content->AnchoredPosition()[axis]) / length;
    return normalized;
}

void ScrollView::SetNormalizedPosition(int axis, float normalized) {
    _layouts->Flush();
    const Rect range = RestingRange();
    Vec2 position = _content->AnchoredPosition();
    // With a range of 0 to 600 and no span, 0.25 gives 600 - 150 = 450. A value outside 0 to 1 is
    // put in place as it is, and the next LateUpdate brings it back unless movement is free.
    position[axis] = range.Max[axis] - Span(axis, range) * normalized;
    _content->SetAnchoredPosition(position);
    _velocity[axis] = _wheelTravel[axis] = 0;
}

void ScrollView::Reveal(const SceneObject& item) {
    _layouts->Flush();
    const Rect view = Viewport().LocalRect();
    const Rect area = Viewport().LocalToWorld().Inverse().Bounds(item.WorldRect());
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        // The shifts that line up the low and the high edges; the clamp picks the shift nearest to
        // 0 between them. For a view of 0 to 400 and an item at 450 to 500 they are -450 and -100,
        // so the content moves by -100. An item already in view has 0 between them and stays.
        const float low = view.Min[axis] - area.Min[axis], high = view.Max[axis] - area.Max[axis];
        if (Scrolls(axis))
            position[axis] = Nearest(axis, position[axis] + std::clamp(0.f, std::min(low, high), std::max(low, high)));
    }
    _content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    _wheelTravel = {};
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (!_inputEnabled || !event.IsPastThreshold() || !CanvasGroup::AllowsInteraction(Object()))
        return false;
    // The comparison yields the axis: 1 if the travel is more vertical, otherwise 0. A drag across
    // the direction is still taken when no drag handler above could use it.
    const int axis = std::abs(event.Travel().Y) > std::abs(event.Travel().X);
    return Scrolls(axis) || !Pointer::FindReceiver<IDragHandler>(Object().Parent());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = _inputEnabled;
    _lastPosition = _content->AnchoredPosition();
    // Measured from where the pointer was before this event's delta, so that the first OnDrag
    // includes that movement.
    _grip = _lastPosition - Viewport().ToLocal(event.Position - event.Delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging || !_inputEnabled)
        return;
    const Vec2 wanted = Viewport().ToLocal(event.Position) + _grip;
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis))
            continue;
        // Worked out afresh from the pointer each time, not added up, so the stretch past an end
        // undoes itself exactly as the finger comes back.
        position[axis] = Nearest(axis, wanted[axis]);
        if (_movement == Movement::Elastic)
            position[axis] += RubberBand(wanted[axis] - position[axis], Viewport().Size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
    if (!_inertia || event.Interrupted)
        StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!_inputEnabled || _wheelStep == 0 || _dragging || !CanvasGroup::AllowsInteraction(Object()))
        return Pointer::Bubble(Object().Parent(), &IScrollHandler::OnScroll, event);
    Vec2 notches = -event.Delta;
    // An ordinary wheel moves only in Y, so a horizontal view adds that to X: a delta of (0, -1)
    // becomes -1 notch in X, or 160 units to the left by default.
    if (_direction == Direction::Horizontal)
        notches.X -= notches.Y;
    _velocity = {};
    _wheelTravel += notches * _wheelStep;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    Vec2 position = _content->AnchoredPosition();
    // A frame of no length can't give a speed. The smoothing keeps one uneven frame before the
    // release from deciding the whole coast.
    if (_dragging && seconds > 0) {
        _velocity = Lerp(_velocity, (position - _lastPosition) / seconds, ShareSettled(VelocityTracking, seconds));
    } else if (!_dragging) {
        // Items added in this frame move the ends.
        _layouts->Flush();
        for (const int axis : {0, 1})
            if (Scrolls(axis))
                position[axis] = Coast(axis, position[axis], seconds);
        _content->SetAnchoredPosition(position);
    }
    if (std::exchange(_lastPosition, position) != position)
        ValueChanged.Invoke(NormalizedPosition());
}

float ScrollView::Coast(int axis, float position, float seconds) {
    float& velocity = _velocity[axis];
    if (float& travel = _wheelTravel[axis]; travel != 0) {
        // Travel past an end is dropped here, so turning the wheel back takes effect at once. The
        // last half unit is taken in one step, since a decay alone would never arrive.
        travel = Nearest(axis, position + travel) - position;
        const float step = std::abs(travel) < 0.5f ? travel : travel * ShareSettled(WheelRate, seconds);
        travel -= step;
        return position + step;
    }

    const float end = Nearest(axis, position);
    if (const float beyond = position - end; beyond != 0 && _movement == Movement::Elastic) {
        // The exact step of a critically damped spring.
        const float drift = (velocity + SpringRate * beyond) * seconds;
        const float remaining = 1 - ShareSettled(SpringRate, seconds);
        velocity = (velocity - SpringRate * drift) * remaining;
        if (std::abs(beyond) > 0.5f || std::abs(velocity) > SlowestCoast)
            return end + (beyond + drift) * remaining;
        velocity = 0;
        return end;
    }

    if (velocity == 0) {
        // Still, as friction would leave it (and a negative zero with it): only a clamped end holds it back.
        velocity = 0;
        return _movement == Movement::Clamped ? end : position;
    }
    velocity *= 1 - ShareSettled(CoastFriction, seconds);
    if (std::abs(velocity) < SlowestCoast)
        velocity = 0;
    position += velocity * seconds;
    // Clamped content stops dead at the end. Elastic content may run past it with its speed
    // intact, and the spring above takes over in the next frame.
    if (const float held = Nearest(axis, position); held != position && _movement == Movement::Clamped) {
        velocity = 0;
        return held;
    }
    return position;
}
