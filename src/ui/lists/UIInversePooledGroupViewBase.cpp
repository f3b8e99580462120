/*
 * Brings a view of the pool to the viewport's centre, at once or as a timed glide. `Focus` and
 * `LerpUp` measure the distance once and pass it to `StartGlide`, which cancels the glide before
 * it, so two glides do not move the list together.
 */
#include "ui/lists/UIInversePooledGroupViewBase.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "ui/events/UIViewExtensions.h"

namespace {

/// A view this near to the resting place is there already.
constexpr float RestingTolerance = 50;

} // namespace

void GlidingPooledList::Configure(const Markup& markup) {
    PooledList::Configure(markup);
    markup.Read("glide-time", AnimatingTime);
}

void GlidingPooledList::Focus(int view, bool animate) {
    if (view < 0 || view >= GetActiveViewCount())
        return;
    const float distance = DistanceTo(RecordOf(view), Direction::Middle);
    if (std::abs(distance) <= RestingTolerance)
        return;
    CurrentFocusedView = Views()[RecordOf(view) - Offset()];
    if (animate)
        StartGlide(distance);
    else
        Move(distance);
}

void GlidingPooledList::LerpUp() {
    for (int view = 0; view < GetActiveViewCount(); ++view) {
        const float distance = DistanceTo(RecordOf(view), Direction::Middle);
        const bool isBeyond = (Settings.Inverse ? -distance : distance) > RestingTolerance;
        // With no view beyond the resting place the last one is the target, so a list with views
        // starts a glide either way.
        if (isBeyond || view == GetActiveViewCount() - 1)
            return StartGlide(distance);
    }
}

void GlidingPooledList::StartGlide(float distance) {
    _glide.Cancel();
    _glide = StartRoutine(Glide(distance));
}

Async<> GlidingPooledList::Glide(float distance) {
    const double start = Time::Now();
    for (float done = 0; done < 1;) {
        co_await NextFrame();
        const auto elapsed = static_cast<float>(Time::Now() - start);
        const float progress = elapsed < AnimatingTime ? elapsed / AnimatingTime : 1;
        // Moves by the share gained since the last frame, so the steps add up to `distance`: with
        // a time of 2, going from 0.5 to 0.75 seconds moves 0.375 - 0.25 = 0.125 of it.
        Move(distance * (progress - std::exchange(done, progress)));
    }
    UIViewExtensions::Send(*this, "ANIMATION_DONE", false, "");
    OnAnimationComplete.Invoke();
}
