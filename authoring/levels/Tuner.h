#pragma once

#include "authoring/levels/GreedyPlayer.h"
#include "authoring/levels/Source.h"

#include <array>

namespace levels {

struct SubLevel {
    LevelSetup Setup;
    /// The greedy player's, over `GamesPerDeal` games.
    double WinRate = 0;
    /// Its shortest win.
    std::vector<int> Solution;
};

/// The easier sublevel, then the harder.
using Level = std::array<SubLevel, 2>;

constexpr int GamesPerDeal = 1000;

/// Deals a level again and again, until the greedy player wins it as often as its number and tier ask.
Level Tune(const Source& source, const LevelPlan& plan, GreedyPlayer& player);

} // namespace levels
