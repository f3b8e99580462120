/*
 * Carries one piece of work from its start to a single final status and wakes whoever waits for
 * it. `Start` attaches it to an owner and enters `Resume`, which runs the frame to its next wait
 * and calls `Finish` once the frame is done. `Cancel` may come at any moment, even from inside the
 * running frame. `Finish` resumes the waiters within the call, while `Cancel` leaves them to the
 * scheduler.
 */
#include "engine/async/AsyncState.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Faults.h"

namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

AsyncState::~AsyncState() {
    if (_status == Status::Failed && !_errorSeen)
        Faults::Report(_error);
}

void AsyncState::Start(std::coroutine_handle<> frame, const Owner* owner) {
    _frame = frame;
    if (!owner)
        owner = Scheduler::Current();
    if (owner && owner->HasEnded())
        return Cancel();
    if (owner)
        AttachTo(*owner);
    Resume();
}

void AsyncState::Resume() {
    if (!IsRunning())
        return;
    // The frame may let go of the last other handle while it runs, and the members are still
    // needed afterwards.
    const auto self = shared_from_this();
    _subtask.reset();
    // While this is set, `Cancel` changes the status but leaves the frame alone, as a coroutine
    // can be destroyed only when suspended.
    _executing = true;
    _frame.resume();
    _executing = false;

    if (!IsRunning()) {
        // It was cancelled from inside, and has now reached a point where it can be ended.
        if (const auto subtask = _subtask.lock())
            subtask->Cancel();
        DestroyFrame();
    } else if (_frame.done()) {
        DestroyFrame();
        Finish();
    }
}

void AsyncState::Finish() {
    if (!IsRunning())
        return;
    const auto self = shared_from_this();
    // An `OperationCanceled` that escaped the coroutine counts as cancellation, so it passes up
    // through the waiters without being reported as a failure.
    _status = !_error ? Status::Succeeded : IsCancellation(_error) ? Status::Canceled : Status::Failed;
    Waiters waiters = TakeWaiters();
    if (waiters.First)
        waiters.First->Resume();
    for (const auto& waiter : waiters.More)
        waiter->Resume();
}

void AsyncState::Cancel() {
    if (!IsRunning())
        return;
    const auto self = shared_from_this();
    // The status changes first, so that a second `Cancel`, reached through the subtask or the
    // frame's destructors, returns at the top.
    _status = Status::Canceled;
    if (const auto subtask = _subtask.lock())
        subtask->Cancel();
    if (!_executing)
        DestroyFrame();

    // This may be running inside a destructor, which is no place to resume anyone.
    const auto wake = [](AsyncState& waiter) {
        if (Scheduler* scheduler = Scheduler::Current())
            scheduler->ResumeSoon(waiter);
        else
            waiter.Cancel();
    };
    Waiters waiters = TakeWaiters();
    if (waiters.First)
        wake(*waiters.First);
    for (const auto& waiter : waiters.More)
        wake(*waiter);
}

AsyncState::Waiters AsyncState::TakeWaiters() {
    return {std::move(_waiters.First), std::exchange(_waiters.More, {})};
}

void AsyncState::DestroyFrame() {
    Detach();
    // The handle is cleared before the frame goes, since destructors in it may call back into this
    // state.
    if (_frame)
        std::exchange(_frame, nullptr).destroy();
}

void AsyncState::AddWaiter(AsyncState& waiter, bool exclusive) {
    if (!_waiters.First)
        _waiters.First = waiter.shared_from_this();
    else
        _waiters.More.push_back(waiter.shared_from_this());
    const bool sameOwner = AttachedOwner() == waiter.AttachedOwner() || AttachedOwner() == Scheduler::Current();
    if (exclusive && _frame && sameOwner)
        waiter._subtask = weak_from_this();
}

void AsyncState::ThrowIfUnsuccessful() {
    // Asking while the work still runs does not count as having seen its error.
    _errorSeen = _errorSeen || !IsRunning();
    if (_status == Status::Canceled)
        throw OperationCanceled();
    if (_status == Status::Failed)
        std::rethrow_exception(_error);
}
