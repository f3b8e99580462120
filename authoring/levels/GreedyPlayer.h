#pragma once

#include "game/match/rules/LevelSandbox.h"

#include <optional>
#include <vector>

class Random;

namespace levels {

/// Plays without boosters or specials, and plans nothing: it makes a match when it can see one, and otherwise takes
/// the card that looks most useful. It knows the hand and the faces that are in sight.
class GreedyPlayer {
public:
    /// The taps of a game that it won, or nothing.
    std::optional<std::vector<int>> Play(const LevelSetup& setup, Random& random);

private:
    int Score(int index) const;

    LevelSandbox _game;
    /// By item: the copies in the hand, and those that can be tapped.
    std::vector<int> _held, _free;
};

} // namespace levels
