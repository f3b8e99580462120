#pragma once

/// The tiered bar of an event panel has passed the threshold of a tier, whose rewards answer.
struct AnimateSpinnerTierRewardSignal {
    int Index = 0;
};
