#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"

class IHaptics;
class Library;
class Random;

/// Haptic feedback, for players who have it switched on.
class VibrationController : public Owner {
public:
    enum class TYPE { SHORT = 1, MEDIUM = 2, EXPLOSION = 3, COIN_TRICKLE = 5 };

    ~VibrationController() override;
    void OnInjected();

    /// `COIN_TRICKLE` switches a stream of tiny ticks on, or off again.
    void Vibrate(TYPE type);

private:
    void ToggleTrickle();
    Async<> Trickle(double timeLimit);

    Inject<Library> _data;
    Inject<IHaptics> _haptics;
    Inject<Random> _random;
    /// The device may end before this controller does.
    Ref<IHaptics> _motor;
    bool _shouldTrickle = false;
    /// Ticks still to give once the trickle is off.
    int _coinTrickleRepeats = 0;
    Async<> _routine;
};
