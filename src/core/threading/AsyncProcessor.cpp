/*
 * Collects requests from any thread in a locked queue and carries them out in `Tick`. Delays and
 * cancellations are queued like plain actions, so a cancellation affects just the delays requested
 * before it.
 */
#include "core/threading/AsyncProcessor.h"

#include "engine/async/Wait.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(AsyncProcessor);

void AsyncProcessor::MoveToMainThread(std::function<void()> action) {
    const std::lock_guard lock(_queueLock);
    if (action)
        _mainThreadActions.push_back(std::move(action));
}

void AsyncProcessor::Delay(TimeSpan delay, Action action) {
    MoveToMainThread([this, delay, action = std::move(action)] {
        // Drops the record of an earlier delay without cancelling it: that one still runs, but can
        // no longer be stopped.
        Forget(action);
        _routines.push_back({action, RunAfter(delay, action)});
    });
}

void AsyncProcessor::CancelCallback(Action action) {
    MoveToMainThread([this, action = std::move(action)] { Forget(action).Cancel(); });
}

void AsyncProcessor::Tick() {
    // The lock is released before each action runs, so an action may queue more work without a
    // deadlock.
    while (const auto action = TakeNext())
        action();
}

std::function<void()> AsyncProcessor::TakeNext() {
    const std::lock_guard lock(_queueLock);
    if (_mainThreadActions.empty())
        return {};
    auto action = std::move(_mainThreadActions.front());
    _mainThreadActions.pop_front();
    return action;
}

Async<> AsyncProcessor::RunAfter(TimeSpan delay, Action action) {
    co_await ::Delay(std::max(delay.TotalSeconds(), 0.0));
    Forget(action);
    (*action._run)();
}

Async<> AsyncProcessor::Forget(const Action& action) {
    const auto routine = std::ranges::find(_routines, action, &Routine::Key);
    if (routine == _routines.end())
        return {};
    // Copied first, because erasing invalidates the iterator.
    const Async<> work = routine->Work;
    _routines.erase(routine);
    return work;
}
