/*
 * Turns a kind of vibration into pulses for the haptics device, if the saved settings allow it.
 * Single kinds are one call, while the coin trickle is a routine steered by a flag and a count
 * that ToggleTrickle changes as it runs.
 */
#include "ui/audio/VibrationController.h"

#include "data/Library.h"
#include "data/SavedSettings.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "platform/haptics/IHaptics.h"

REGISTER_SERVICE(VibrationController);

void VibrationController::OnInjected() {
    _motor = _haptics.Get();
}

VibrationController::~VibrationController() {
    if (_motor)
        _motor->Release();
}

void VibrationController::Vibrate(TYPE type) {
    // Settings that are not there count as switched off.
    const auto settings = _data->Get<SavedSettings>();
    if (!settings || !settings->Vibration)
        return;
    Log::Info("Vibration");
    switch (type) {
    case TYPE::SHORT: return _haptics->Vibrate(1);
    case TYPE::MEDIUM: return _haptics->Vibrate(30);
    case TYPE::EXPLOSION:
        // Waits and pulses alternate, paired by index: five 40 ms pulses with no pause between,
        // weakening from 250 to 50.
        return _haptics->Play({.Milliseconds = {0, 40, 0, 40, 0, 40, 0, 40, 0, 40},
                               .Amplitudes = {0, 250, 0, 200, 0, 150, 0, 100, 0, 50}});
    case TYPE::COIN_TRICKLE: return ToggleTrickle();
    }
}

void VibrationController::ToggleTrickle() {
    _shouldTrickle = !_shouldTrickle;
    Log::Info("Should trickle: {}", _shouldTrickle ? "True" : "False");
    // A routine that is still running picks up the changed flag, so a second one is not started.
    if (_shouldTrickle && !_routine.IsRunning()) {
        Log::Info("Running routine");
        _routine = Trickle(3);
    }
    _coinTrickleRepeats = 4;
}

Async<> VibrationController::Trickle(double timeLimit) {
    const double end = Time::Now() + timeLimit;
    // After switching off, up to four more ticks follow, but the time limit ends the loop in
    // either case.
    while ((_shouldTrickle || _coinTrickleRepeats > 0) && Time::Now() <= end) {
        const int gap = _random->Range(20, 70);
        const int strength = _random->Range(170, 255);
        _haptics->Play({.Milliseconds = {0, 1, gap}, .Amplitudes = {0, strength, 0}});
        if (!_shouldTrickle)
            --_coinTrickleRepeats;
        co_await Delay(gap / 1000.0);
    }
}
