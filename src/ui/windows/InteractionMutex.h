#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"

#include <functional>
#include <string>

class EventQueue;

/// The interface's one logical lock: taken while an animation or a longer action runs, and tested by whoever
/// would disturb it. Anyone may release it, and a fallback does when its time is up.
class InteractionMutex : public Owner {
public:
    bool IsLocked() const { return !_lockedFrom.empty(); }
    /// The names of those that hold the lock, the first taker first.
    const std::vector<std::string>& LockedFrom() const { return _lockedFrom; }
    /// When the lock is taken already, only the name is noted. `onMutexRelease` runs only after the fallback.
    void Acquire(std::string lockedFrom, float waitTill, std::function<void()> onMutexRelease = {});
    void Release();

private:
    Async<> ExecuteWaitTill(float waitTime, std::function<void()> onMutexRelease);

    Inject<EventQueue> _eventQueue;
    std::vector<std::string> _lockedFrom;
    Async<> _fallback;
};
