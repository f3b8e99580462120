#pragma once

/// An achievement has moved on. `Index` is -1 when a reward of one was collected.
struct AchievementsUpdateSignal {
    int Index = 0;
};
