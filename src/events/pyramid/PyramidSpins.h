#pragma once

#include "data/configs/PyramidMissionConfig.h"
#include "economy/records/SpinResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class JsonMapper;

// What the pyramid machine asks of the game server, and what the server answers: one batch of results made for the
// player's mission, bet and progress. Each field is one key of its own name.

/// The machine's pay table, as multipliers of the bet.
struct PyramidSpinRewards {
    double Mummy3 = 40;
    double Cleo3 = 20;
    double Mummy2 = 15;
    double Mummy1 = 10;
    double Spades3 = 2;
    double Hearts3 = 1;
    double Diamonds3 = 0.5;
    double DiamondHeartSpade = 0.2;
    /// The bonus wheel's eight sectors, in the wheel's order.
    std::vector<int> BonusRewards{20, 3, 25, 5, 10, 2, 50, 15};

    void Map(JsonMapper& m);
};

struct PlayerStageData {
    int StageIndex = 0;
    int64_t Progress = 0;
    int64_t CoinsSpent = 0;

    void Map(JsonMapper& m);
};

struct PyramidStageConfig {
    int StageIndex = 0;
    PyramidMissionTarget Target;
    PyramidSpinProb Probabilities;
    int64_t CoinsToEarn = 0;
    int64_t CoinsToSpend = 0;

    void Map(JsonMapper& m);
};

struct PyramidRequestData {
    ::PlayerStageData PlayerStageData;
    bool ShouldFinish = false;
    int64_t BetValue = 0;
    PyramidSpinRewards Rewards;
    PyramidStageConfig StageConfig;
    int64_t PlayerCoinsLeft = 0;

    void Map(JsonMapper& m);
};

struct PyramidRequest {
    /// The answer carries the same.
    int ID = 0;
    PyramidRequestData Data;

    void Map(JsonMapper& m);
};

/// One result of the pyramid machine.
struct SpinResultBonus {
    SpinResult Result;
    /// The bonus wheel's sector, 0 to 7.
    int BonusIndex = 0;
    int64_t CoinsEarned = 0;

    std::string ToString() const;
    bool operator==(const SpinResultBonus&) const = default;
    void Map(JsonMapper& m);
};

/// One batch, in dealing order.
struct PyramidSpinData {
    int MissionIndex = 0;
    std::vector<SpinResultBonus> Spins;

    void Map(JsonMapper& m);
};

struct PyramidResponse {
    int ID = 0;
    std::optional<PyramidSpinData> SpinData;

    void Map(JsonMapper& m);
};
