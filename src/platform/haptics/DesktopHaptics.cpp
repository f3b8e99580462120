#include "engine/di/Service.h"
#include "platform/haptics/IHaptics.h"

/// A desktop has no vibration motor.
class DesktopHaptics : public IHaptics {
public:
    void Vibrate(int milliseconds) override {}
    void Play(const Waveform& waveform) override {}
    void Release() override {}
};

REGISTER_SERVICE(DesktopHaptics, IHaptics);
