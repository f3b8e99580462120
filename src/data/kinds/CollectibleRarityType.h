#pragma once

#include "engine/base/Enum.h"

/// How rare a puzzle piece is. Above VeryRare a piece is never shared.
NAMED_ENUM(CollectibleRarityType, Common = 0, Rare, VeryRare, Epic, Legendary);

inline constexpr int CollectibleRarityCount = 5;
