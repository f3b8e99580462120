#pragma once

/// The id of the spin list that the player is on. Every full answer of the server sets it.
struct SpinSequenceIdHolder {
    int SpinSequenceIndex = 0;
};
