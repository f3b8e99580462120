#pragma once

#include "engine/base/Enum.h"

/// The game action that earns tournament points.
NAMED_ENUM(TournamentActionType, None = 0, Attack, DoubleAttack, Raid, UnitUpgrade, VillageLevelUp, SpinGem,
           GainedCoins);

/// The kind of a simulated opponent, which decides how its points move.
NAMED_ENUM(TournamentUserType, FirstPlace = 1, TopUpper, TopLower, RegularUpper, RegularMiddle, RegularLower,
           BottomUpper, BottomMiddle, BottomLower);

/// How a module counts points: per action, multiplied by the spin bet, or from the coins gained.
NAMED_ENUM(TournamentType, None = 0, Default, Coin, Realtime);

/// The size of a tournament, shown as its title.
NAMED_ENUM(TournamentSimpleType, Classic = 0, Super, Mega, Epic);

NAMED_ENUM(TournamentThemeType, Regular = 0, Jellyfall, Crown, Star, Halloween, NewYears, Christmas, Diamond, Coin);
