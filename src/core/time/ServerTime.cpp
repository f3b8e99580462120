/*
 * Derives the game's time from the device's clock and the offset to the server that `Update`
 * stores. Static calls reach the state through the latest instance, and readers get values cached
 * by `CacheTime` rather than a fresh reading.
 */
#include "core/time/ServerTime.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/host/Lifecycle.h"
#include "engine/system/IClock.h"

#include <utility>

REGISTER_SERVICE(ServerTime);

ServerTime::ServerTime() {
    _current = this;
}

ServerTime::~ServerTime() {
    // An older instance that dies late must not unregister the newer one.
    if (_current == this)
        _current = nullptr;
}

TimeSpan ServerTime::DeviceUtcOffset() {
    return _current ? _current->_clock->UtcOffset(Now()) : TimeSpan();
}

void ServerTime::Update(DateTime serverTime) {
    if (!_current)
        Fail("The game clock was set before it was created");
    if (serverTime == DateTime())
        return;
    ServerTime& time = *_current;
    // With the device at 12:05 and the server at 12:00 the offset is 5 minutes, which `CacheTime`
    // subtracts from each later reading.
    time._offset = time._clock->UtcNow() - serverTime;
    time._localZoneTime = time._clock->UtcOffset(time._now);
    time._inFocus = time._initialized = true;
    time.Updated.Invoke();
    time.CacheTime();
}

void ServerTime::Invalidate() {
    if (_current)
        _current->_inFocus = false;
}

void ServerTime::Tick() {
    CacheTime();
    // The countdowns turn on the clock's whole seconds; a stopped clock turns none.
    if (_lifecycle) {
        // At 0.25 seconds into a second, the next change is 0.75 seconds away.
        const int64_t into = _now.Ticks() % TimeSpan::TicksPerSecond;
        _lifecycle->NextChangeIn = _inFocus || !_initialized
                                       ? static_cast<double>(TimeSpan::TicksPerSecond - into) / TimeSpan::TicksPerSecond
                                       : -1;
    }
}

void ServerTime::CacheTime() {
    if (!_initialized) {
        if (!std::exchange(_warned, true))
            Log::Info("Using ServerTime.Now before it's initialized!");
        _now = _deviceNow = _clock->UtcNow();
        _today = _clock->ToLocalTime(_now).Date();
    } else if (_inFocus) {
        // While the clock is out of focus neither branch runs, so the cached times stand still.
        _deviceNow = _clock->UtcNow();
        _now = _deviceNow - _offset;
        _today = _now.Date();
    }
}
