#pragma once

#include "economy/signals/SpinSignals.h"

/// A higher bet has been unlocked for good.
struct NewBetUnlockedSignal {
    int BetIndex = 0;

    bool operator==(const NewBetUnlockedSignal&) const = default;
};
