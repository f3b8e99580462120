#pragma once

#include "game/match/records/LevelId.h"

#include <map>
#include <vector>

/// For every sublevel, the board indexes whose taps win it from its start, without boosters or specials.
/// The level in play is `PairtileState::GameId`.
const std::map<PairtileId, std::vector<int>>& LevelSolutions();
