#pragma once

/// The slot machine or the card dealer found the player out of spins.
struct OutOfSpinsSignal {};

/// The player ran out of spins once more.
struct OutOfSpinsIncreasedSignal {
    /// How many times in all.
    int Now = 0;
    bool operator==(const OutOfSpinsIncreasedSignal&) const = default;
};

/// The slot machine started an offer for a player out of spins.
struct OutOfSpinsOfferStartedSignal {
    bool operator==(const OutOfSpinsOfferStartedSignal&) const = default;
};
