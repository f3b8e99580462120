#pragma once

/// Keeps swiping between the sections and spinning out of each other's way.
struct SwipeService {
    /// From the start of a drag until its section has come to rest.
    bool SwipeAnimationInProgress = false;
    bool SwipeBlocked = false;

    bool IsSpinButtonBlocked() const { return SwipeAnimationInProgress; }
};
