#pragma once

#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"

class IClock;
class Lifecycle;

/// The game's clock. It follows the server, and every reader within one frame sees the same instant.
///
/// Records read it too, so it is reached statically. Its state lives in the one instance that the container ticks;
/// without that instance every time is "no date".
class ServerTime final : public IInitializable, public ITickable {
public:
    ServerTime();
    ~ServerTime() override;

    /// The device's time until the server has told its own.
    static DateTime Now() { return _current ? _current->_now : DateTime(); }
    static DateTime Today() { return _current ? _current->_today : DateTime(); }
    static DateTime LocalNow() { return _current ? _current->_now.InZone(_current->_localZoneTime) : DateTime(); }
    static bool Initialized() { return _current && _current->_initialized; }
    /// What the device's clock read when `Now` was last taken from it: the same as `Now` until the server has told
    /// its time.
    static DateTime DeviceNow() { return _current ? _current->_deviceNow : DateTime(); }
    /// How far the time zone of the device is ahead of UTC.
    static TimeSpan DeviceUtcOffset();

    /// Ignores "no date", which is what an answer without a time gives.
    static void Update(DateTime serverTime);
    /// Stops the clock until the next `Update`.
    static void Invalidate();

    void OnInjected() { CacheTime(); }
    void Initialize() override { CacheTime(); }
    void Tick() override;

    Event<> Updated;

private:
    void CacheTime();

    static inline ServerTime* _current = nullptr;

    Inject<IClock> _clock;
    InjectOptional<Lifecycle> _lifecycle;
    DateTime _now;
    DateTime _deviceNow;
    DateTime _today;
    /// How far the device is ahead of the server.
    TimeSpan _offset;
    TimeSpan _localZoneTime;
    bool _initialized = false;
    bool _inFocus = false;
    bool _warned = false;
};
