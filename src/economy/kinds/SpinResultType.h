#pragma once

#include "engine/base/Enum.h"

/// The symbol on one reel.
NAMED_ENUM(SpinResultType, None = 0, SmallCoins, LargeCoins, Raid, Attack, Shields, Energy, DoubleAttack, DoubleRaid,
           Festival, Tokens, WantedTokens, MrMaxEnabled, Chest, Diamond, Heart, Spade, Mummy, Cleo, BonusWheel,
           BonusIcon);
