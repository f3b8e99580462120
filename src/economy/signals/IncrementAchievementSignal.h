/*
 * Pairs an achievement type with an amount, zero unless the sender sets it.
 */
#pragma once

#include "data/kinds/AchievementType.h"

#include <cstdint>

struct IncrementAchievementSignal {
    AchievementType Type = AchievementType::Build;
    int64_t Amount = 0;
};
