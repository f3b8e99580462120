#pragma once

#include "core/threading/AsyncProcessor.h"
#include "engine/di/Inject.h"

/// Gathers items from any thread, and hands them over in one batch once none has come for a while.
template <class T>
class ManagedQueue : public Owner {
public:
    TimeSpan DebounceAmount = TimeSpan::FromSeconds(5);

    /// An item equal to one that waits is not added again.
    void Enqueue(T item) {
        if (const std::lock_guard lock(_queueLock); std::find(_queue.begin(), _queue.end(), item) == _queue.end())
            _queue.push_back(std::move(item));
        Debounce();
    }

    void EnqueueMany(const std::vector<T>& items) {
        {
            const std::lock_guard lock(_queueLock);
            _queue.insert(_queue.end(), items.begin(), items.end());
        }
        Debounce();
    }

    /// Hands over what waits at once, on the calling thread, unless the queue is blocked.
    void Flush() {
        if (const std::lock_guard lock(_queueLock); _queue.empty())
            return;
        _async->CancelCallback(_tryAction);
        TryAction();
    }

protected:
    /// Takes out what waits, which is then not handed over.
    std::vector<T> TakeWaiting() {
        const std::lock_guard lock(_queueLock);
        return std::exchange(_queue, {});
    }

    /// While this is true the items keep collecting.
    virtual bool Blocked() const = 0;
    /// The batch may be empty.
    virtual void Action(std::vector<T> items) = 0;

private:
    void Debounce() {
        _async->CancelCallback(_tryAction);
        _async->Delay(DebounceAmount, _tryAction);
    }

    void TryAction() {
        if (Blocked())
            return Debounce();
        std::unique_lock lock(_queueLock);
        auto batch = std::exchange(_queue, {});
        lock.unlock();
        Action(std::move(batch));
    }

    Inject<AsyncProcessor> _async;
    const AsyncProcessor::Action _tryAction{this, &ManagedQueue::TryAction};
    std::mutex _queueLock;
    std::vector<T> _queue;
};
