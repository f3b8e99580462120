#pragma once

/// Counts a frame's `delta` into the wait before a reel or wheel starts: false while it waits. Once the wait is over
/// `time` starts again from 0 and counts the animation itself.
inline bool PassStartDelay(float& time, bool& delayDone, float delay, float delta) {
    if (delayDone)
        return true;
    time += delta;
    if (time < delay)
        return false;
    time = 0;
    delayDone = true;
    return true;
}
