#pragma once

#include "engine/base/Enum.h"

/// The tabs of the teams screen.
NAMED_ENUM(TeamsTabType, None = 0, Teams = 1, Create = 2, Search = 3, Chat = 4, MyTeam = 5, BingoEvent = 6);

/// Fired on every switch of the teams screen's tab.
struct TeamsTabChangedSignal {
    TeamsTabType ChangedTo = TeamsTabType::None;
};
