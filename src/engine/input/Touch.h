#pragma once

#include "engine/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its button is down. It is still listed in the frame in which it ends.
struct Touch {
    /// The mouse is 0.
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// In canvas units, from the bottom left corner.
    Vec2 Position;
    /// The movement since the previous frame.
    Vec2 Delta;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};
