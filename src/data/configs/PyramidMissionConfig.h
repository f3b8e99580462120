#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <vector>

class JsonMapper;

/// What a pyramid mission asks for.
NAMED_ENUM(PyramidMissionType, None = 0, Coins = 1, Spin = 2, BonusWheel = 3);

struct PyramidMissionTarget {
    PyramidMissionType MissionType = PyramidMissionType::None;
    /// The amount to reach.
    int64_t NumericValue = 0;

    void Map(JsonMapper& m);
};

/// A mission's odds, which the server uses to make its spins; the game passes them on untouched.
struct PyramidSpinProb {
    double Mummy3 = 0;
    double Cleo3 = 0;
    double Mummy2 = 0;
    double Mummy1 = 0;
    double Spades3 = 0;
    double Hearts3 = 0;
    double Diamonds3 = 0;
    double DiamondHeartSpade = 0;
    double BonusWheel = 0;
    /// One weight for each sector of the bonus wheel, in the wheel's order.
    std::vector<double> Bonus;
    double Empty = 0;
    int Steps = 0;

    void Map(JsonMapper& m);
};

/// One mission of the pyramid quest, by its `MissionIndex` (counted from 1).
struct PyramidMissionConfig {
    int ID = 0;
    int MissionIndex = 0;
    PyramidMissionTarget MissionTarget;
    PyramidSpinProb Probabilities;
    /// The first is the lowest bet, the last the highest.
    std::vector<int64_t> BetValues;

    /// What a server's row needs to be used.
    bool IsValid() const;
    void Map(JsonMapper& m);
};

/// A mission of the pyramid as a row of named columns ("ID" is also the mission's id): its reward and its whole
/// configuration. The eight "Bonus_x" weights follow the wheel's order, and the "Bet_N" columns come in the order of
/// their numbers. A row is only read; writing one gives nothing.
struct PyramidRewardData {
    /// The weights' columns, in the wheel's order.
    static constexpr const char* BonusColumns[] = {"Bonus_x20", "Bonus_x3", "Bonus_x25", "Bonus_x5",
                                                   "Bonus_x10", "Bonus_x2", "Bonus_x50", "Bonus_x15"};
    static constexpr int DefaultSteps = 5;

    int ID = 0;
    int64_t Coins = 0;
    int Energy = 0;
    int Chest = 0;
    int64_t Shield = 0;
    int64_t GoldenPieces = 0;
    PyramidMissionConfig Mission;

    void Map(JsonMapper& m);
};
