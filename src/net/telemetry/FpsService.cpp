/*
 * Adds up a rate for each counted frame and, when the countdown from `UpdateInterval` runs out,
 * queues the rounded mean and starts over. Until the first load signal, frames count for nothing.
 */
#include "core/math/Rounding.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/async/Time.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"

/// Reports the average frame rate, from the first profile load on.
class FpsService final : public Owner, public IInitializable, public ITickable {
public:
    void Initialize() override {
        _signals->Subscribe<LoadCompletedSignal>(this, [this] { _initialized = true; });
    }

    void Tick() override {
        if (!_initialized || Time::Delta() <= 0)
            return;
        _timeleft -= Time::Delta();
        // The result is the mean of the frames' own rates: at scale 1, frames of 0.01 and 0.03
        // give (100 + 33.3) / 2, about 67.
        _accum += Time::Scale() / Time::Delta();
        ++_frames;
        if (_timeleft > 0)
            return;
        _eventQueue->Enqueue("fps-value", RoundToInt(_accum / static_cast<float>(_frames)));
        _accum = 0;
        _frames = 0;
        _timeleft = UpdateInterval;
    }

private:
    static constexpr float UpdateInterval = 30;

    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signals;
    float _accum = 0;
    int _frames = 0;
    float _timeleft = UpdateInterval;
    bool _initialized = false;
};

REGISTER_SERVICE(FpsService);
