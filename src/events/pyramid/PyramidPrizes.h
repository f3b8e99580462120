#pragma once

#include "economy/records/SpinResult.h"
#include "engine/di/Inject.h"

#include <cstdint>
#include <vector>

class CurrencyAdjustmentService;
class EventQueue;
class PlayerCurrencyService;
class PyramidService;
class SignalBus;

/// One dealt pyramid result, as the machine pays it.
struct PyramidPrizeSpin {
    SpinResult Result;
    int BonusWheelIndex = 0;
    int64_t CoinsEarned = 0;
};

/// What the pyramid machine pays once a spin's animation has played: the coins of a normal win, reduced from the
/// large scale at which the server prices it to the wallet's, or the bonus wheel, whose coins the server has priced
/// at the wallet's scale and which are paid as they come.
/// Every spin feeds the current mission.
class PyramidPrizes {
public:
    static constexpr float DegreesPerSector = 45;

    enum class Outcome {
        /// Three bonus-wheel symbols: the wheel turns and pays.
        BonusWheel,
        /// The mission moved: its bar plays before the next spin.
        MissionStep,
        Done,
    };

    /// Pays the spin after its animation, and keeps the streak of jackpot spins.
    Outcome TryAddPrizes(const PyramidPrizeSpin& spin);
    /// The wallet's coins of a normal win, as it is paid and as the machine shows it.
    int64_t NormalWin(int64_t coinsEarned) const;
    /// A spin that paid nothing feeds the mission all the same.
    Outcome NoPrize();
    /// The wheel's angle for the spin's sector.
    static float BonusWheelAngle(const PyramidPrizeSpin& spin) { return spin.BonusWheelIndex * DegreesPerSector; }
    /// The wheel has stopped: its coins are paid unreduced.
    Outcome PayBonusWheel(const PyramidPrizeSpin& spin);

    const std::vector<SpinResultType>& JackpotStreak() const { return _jackpotStreak; }

private:
    void TrackJackpots(const SpinResult& reels);

    Inject<PyramidService> _pyramid;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<EventQueue> _telemetry;
    Inject<SignalBus> _signals;

    std::vector<SpinResultType> _jackpotStreak;
};
