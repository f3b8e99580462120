#pragma once

#include <cstdint>

/// An achievement has moved on: its counter changed by `Amount` (for Tickets, `Amount` is the new balance), or, with
/// `Index` -1 and `Amount` 0, a stage was claimed.
struct AchievementsUpdateSignal {
    int Index = 0;
    int64_t Amount = 0;
};
