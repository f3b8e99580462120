#pragma once

#include "economy/kinds/SpinnerType.h"

/// A spinner's bet has changed. `Index` is the new index, or 0 where the change names none.
struct SpinBetChanged {
    int Index = 0;
    SpinnerType Type = SpinnerType::Regular;
};

/// A higher bet has been unlocked for good.
struct NewBetUnlockedSignal {
    int BetIndex = 0;

    bool operator==(const NewBetUnlockedSignal&) const = default;
};

/// The spinners point out that higher bets are there to choose.
struct ShowNewBetsAvailableInfoSignal {
    bool SpecialCase = false;
};
