/*
 * Takes a pooled list to a record by a jump or a scroll, or scrolls it for a set time. The scrolls
 * are routines kept in `_moveToElement` and `_autoScroll`; while either runs the list counts as
 * steered, which shuts out input and the base's own `Advance`.
 */
#include "ui/lists/UIPooledGroupViewBase.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"

bool SeekingPooledList::Focus(int index) {
    // A seek left running would carry the list on after the jump.
    _moveToElement.Cancel();
    const int views = static_cast<int>(Views().size());
    CheckIfForceResort();

    const int count = StateCount();
    const int screenful = Settings.VisibleViewCountOnViewport > 0 ? Settings.VisibleViewCountOnViewport : views;
    const bool tournament = Settings.FocusType == CustomFocus::Tournament;
    const int edge = Settings.ViewsFromEdgeToCenter;
    // Without `Inverse` or a tournament, 20 records and a screenful of 5 send index 4 to the
    // start, 15 to the middle and 16 to the end.
    if (tournament ? index < edge : !Settings.Inverse && index < screenful)
        Place(0, Direction::StartEnd);
    else if (tournament ? index >= count - edge : Settings.Inverse || index > count - screenful)
        Place(count - 1, Direction::EndStart);
    else if (tournament)
        // The middle view shows a neighbour: the record before, or after it while it lies within half a pool.
        Place(index + (views / 2 < index ? -1 : 1), Direction::Middle);
    else
        Place(index, Direction::Middle);
    return true;
}

void SeekingPooledList::MoveToElement(int index) {
    if (!_moveToElement.IsRunning() && index >= 0 && index < StateCount())
        _moveToElement = StartRoutine(SeekElement(index));
}

Async<> SeekingPooledList::SeekElement(int index) {
    StopMovement();
    const float speed = (index < Offset() ? -1 : 1) * Settings.MoveToElementStartSpeed;
    const auto isAhead = [&] { return speed < 0 ? index < Offset() : index >= Offset() + GetActiveViewCount(); };
    while (isAhead() && MoveSmoothly(speed, Settings.MoveToElementStartMaxSpeed))
        co_await NextFrame();
    StopMovement();
    // The scroll can stop before the record has a view; there is then no last stretch to ease, so
    // the list jumps.
    if (!IsStateRepresentedByView(index))
        co_return Place(index, Direction::StartEnd);

    const float lastMile = DistanceTo(index, Direction::StartEnd);
    for (float elapsed = 0, done = 0; done < 1;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float duration = Settings.MoveToElementFinishDuration;
        // A quarter sine starts fast and slows down: halfway through the duration sin 45° has
        // covered 0.71 of the way. A duration of 0 finishes in one step, without dividing.
        const float eased = elapsed < duration ? std::sin(Radians(90 * elapsed / duration)) : 1;
        Move(lastMile * (eased - std::exchange(done, eased)));
    }
}

void SeekingPooledList::StartTweenDirection(float time, float speed, TweenDirection direction) {
    StopTweenDirection();
    StopMovement();
    if (GetActiveViewCount() > 0)
        _autoScroll = StartRoutine(ScrollFor(time, direction == TweenDirection::Down ? speed : -speed));
}

Async<> SeekingPooledList::ScrollFor(float time, float speed) {
    while (time > 0) {
        time -= Time::Delta();
        Move(speed * Time::Delta());
        co_await NextFrame();
    }
}

void SeekingPooledList::Advance() {
    if (!IsSteered())
        PooledList::Advance();
}
