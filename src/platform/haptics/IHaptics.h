#pragma once

#include "engine/base/Owner.h"

#include <vector>

/// Stretches of time, each with a strength from 0 to 255.
struct Waveform {
    std::vector<int> Milliseconds;
    std::vector<int> Amplitudes;
    /// Where to start over at the end; -1 plays it once.
    int RepeatIndex = -1;
};

/// The device's vibration motor.
class IHaptics : public Owner {
public:
    virtual void Vibrate(int milliseconds) = 0;
    virtual void Play(const Waveform& waveform) = 0;
    /// Frees the device's haptics engine, where it has one.
    virtual void Release() = 0;
};
