#pragma once

#include "economy/kinds/SpinResultType.h"

enum class SpinnerType;

/// The spin on show, as the all-screen animations read it. The card dealer answers it.
class ICurrentSpin {
public:
    virtual ~ICurrentSpin() = default;
    /// On how many reels the small coins show, for `SmallCoins`, and the large ones for any other type.
    virtual int CoinReels(SpinResultType type) const = 0;
};

/// The bets' unlocks, as the toasts word them. The bet service answers it.
class IBetUnlocks {
public:
    virtual ~IBetUnlocks() = default;
    virtual bool BetUnlocksDone() const = 0;
    virtual int GetMaxBetIndex(SpinnerType type) const = 0;
    /// The spins in all after which the bet above `maxBetIndex` unlocks.
    virtual int GetNextBetUnlockSpinAmount(int maxBetIndex) const = 0;
};
