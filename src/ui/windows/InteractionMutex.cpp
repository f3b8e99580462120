/*
 * Counts the lock as held while its list of names is not empty, and runs one timed fallback that
 * reports the holders and frees it.
 */
#include "ui/windows/InteractionMutex.h"

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "net/telemetry/EventQueue.h"

REGISTER_SERVICE(InteractionMutex);

void InteractionMutex::Acquire(std::string lockedFrom, float waitTill, std::function<void()> onMutexRelease) {
    // Tested before the name goes in, since that alone makes it locked. Only the first taker's
    // time and callback count.
    const bool wasLocked = IsLocked();
    _lockedFrom.push_back(std::move(lockedFrom));
    if (!wasLocked)
        _fallback = ExecuteWaitTill(waitTill, std::move(onMutexRelease));
}

void InteractionMutex::Release() {
    _lockedFrom.clear();
    _fallback.Cancel();
}

Async<> InteractionMutex::ExecuteWaitTill(float waitTime, std::function<void()> onMutexRelease) {
    co_await Delay(waitTime);
    std::string holders = _lockedFrom.front();
    // Holders A and B are reported as "A|B".
    for (size_t i = 1; i < _lockedFrom.size(); ++i)
        holders += "|" + _lockedFrom[i];
    _eventQueue->Enqueue("mutex-fallback", Format("Locked:{}, Release Time:{}", holders, waitTime));
    Release();
    if (onMutexRelease)
        onMutexRelease();
}
