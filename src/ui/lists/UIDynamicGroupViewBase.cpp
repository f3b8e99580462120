/*
 * Adds a current record and snapping to the pooled list. `_animating` means that Advance is
 * gliding to the current record, `_settled` that no snap is due. An accepted drag clears both. Its
 * release either steps to a neighbour or lets the inertia run down, after which Advance picks the
 * record nearest to the centre. Focus jumps without a glide.
 */
#include "ui/lists/UIDynamicGroupViewBase.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"

void SnappingPooledList::Configure(const Markup& markup) {
    PooledList::Configure(markup);
    markup.Read("snapping", Snapping);
}

bool SnappingPooledList::Focus(int index) {
    const int count = StateCount();
    // An index equal to the count is accepted and focuses the last record.
    if (Views().empty() || index < 0 || index > count)
        return false;
    _animating = false;
    _settled = true;

    const int screenful = Settings.VisibleViewCountOnViewport;
    // Without Inverse, 20 records and a screenful of 5 mean that a focus on 0 to 4 shows the start
    // of the list, one on 15 to 19 its end, and the others are centred.
    if (Settings.Inverse ? index >= screenful : index < screenful)
        Place(0, Direction::StartEnd);
    else if (Settings.Inverse ? index < count - screenful : index >= count - screenful)
        Place(count - 1, Direction::EndStart);
    else
        Place(index, Direction::Middle);
    SetCurrentFocusedView(std::min(index, std::max(count - 1, 0)));
    return true;
}

void SnappingPooledList::SetCurrentFocusedView(int index) {
    _currentView = index;
    // A repeated index is announced only while the list is inactive.
    if (std::exchange(_announcedView, index) != index || !IsActive())
        ChangedFocus.Invoke(index);
}

void SnappingPooledList::MoveTo(bool forward) {
    const int target = _currentView + (forward ? 1 : -1);
    if (!Snapping || target < 0 || target >= StateCount())
        return;
    StopMovement();
    _animating = _settled = true;
    SetCurrentFocusedView(target);
}

void SnappingPooledList::ClampToClosesToCenter() {
    _settled = true;
    if (const auto nearest = NearestToCenter(); nearest && Snapping) {
        StopMovement();
        _currentView = *nearest;
        _animating = true;
    }
}

void SnappingPooledList::OnBeginDrag(const PointerEvent& event) {
    PooledList::OnBeginDrag(event);
    if (IsDragging())
        _animating = _settled = false;
}

void SnappingPooledList::OnEndDrag(const PointerEvent& event) {
    PooledList::OnEndDrag(event);
    if (!Snapping || std::abs(Delta) <= Settings.SwipeVelocity)
        return;
    // A long drag has already passed the neighbour, and must not be pulled back to it.
    const int step = Delta > 0 ? 1 : -1;
    // From record 3, a forward swipe that ends nearest to 6 sets 5 here, and MoveTo goes on to 6.
    if (const int nearest = NearestToCenter().value_or(_currentView); (nearest - _currentView) * step > 1)
        _currentView = nearest - step;
    MoveTo(step > 0);
}

void SnappingPooledList::OnScroll(const PointerEvent& event) {
    if (!Snapping)
        PooledList::OnScroll(event);
    else if (AcceptsInput())
        MoveTo(event.Delta.Y - event.Delta.X < 0);
}

void SnappingPooledList::Advance() {
    if (_animating)
        return AnimateSnap();
    PooledList::Advance();
    if (!_settled && std::abs(Delta) < Settings.Magnitude)
        ClampToClosesToCenter();
}

void SnappingPooledList::AnimateSnap() {
    if (GetActiveViewCount() == 0) {
        _animating = false;
        return;
    }
    // A record beyond the pool is approached by way of the last one in it.
    const int reached = std::clamp(_currentView, Offset(), Offset() + GetActiveViewCount() - 1);
    // The glide covers a share of this in each frame: a snap speed of 14 at 60 frames a second
    // makes 0.233, so 70 of 300.
    const float distance = DistanceTo(reached, Direction::Middle);
    const bool arrives = std::abs(distance) < Settings.Magnitude;
    if (arrives && reached != _currentView)
        Place(_currentView, Direction::Middle);
    else if (Move(arrives ? distance : distance * Clamp01(Settings.AnimatingSpeed * Time::UnscaledDelta())) && !arrives)
        return;
    // Reached on arrival, after Place, or when an end of the list has cut the move short.
    _animating = false;
}
