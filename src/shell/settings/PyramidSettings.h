#pragma once

/// The pyramid machine's tuning.
struct PyramidSettings {
    /// The reels of the pyramid machine turn so much faster than at rest speed.
    float DefaultSpeedup = 1.2f;
    /// The destination (the village level plus one) at which the pyramid quest opens.
    int UnlockDestination = 3;
};
