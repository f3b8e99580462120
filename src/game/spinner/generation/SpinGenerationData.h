#pragma once

#include "data/records/EventPointTargetSpinConfig.h"
#include "data/records/EventSpinConfig.h"
#include "events/core/Points.h"
#include "game/spinner/generation/IconFestSpin.h"
#include "game/spinner/generation/SpinRewardSettings.h"

#include <cstdint>
#include <vector>

class JsonMapper;

/// The parameters of each kind of batch. "Spins possible" below is the energy divided by the bet value.
namespace SpinGenerationData {

/// Coins that follow the free strategy's budget.
struct CoinsFree {
    int VillageLevel = 0;
    int64_t EnergyRemaining = 0;
    int SpinBetValue = 0;
    /// Coins that are still to be paid out.
    int64_t RemainingCoins = 0;
    ::SpinRewardSettings SpinRewardSettings;
    bool CanInsertShield = false;
    bool CanInsertEnergy = false;
    bool RaidBlock = false;
    int64_t TargetCoinsPerEnergy = 0;
    int64_t TotalCoinsTarget = 0;

    void Map(JsonMapper& m);
};

/// Coins that follow the budget of an energy purchase.
struct CoinsPaid {
    bool RaidBlock = false;
    bool CanInsertEnergy = false;
    bool CanInsertShield = false;
    int VillageLevel = 0;
    SpinRewardSettings Rewards;
    int64_t EnergyLeft = 0;
    int SpinBetValue = 0;
    int64_t RemainingCoins = 0;
    int64_t EnergyToGive = 0;

    void Map(JsonMapper& m);
};

/// A batch of a random length that ends with an offensive spin.
struct SimpleRandom {
    /// Inclusive bounds of the length.
    using ConfigData = EventSpinConfig::ConfigData;

    ConfigData Config;
    int64_t EnergyLeft = 0;
    int SpinBetValue = 0;
    int ShieldCount = 0;

    void Map(JsonMapper& m);
};

/// Offensive spins spread out so that the event's points reach a target, with festival triples traded in for some.
struct EventPoints {
    using ConfigData = EventPointTargetSpinConfig::ConfigData;

    ConfigData Config;
    int64_t EnergyLeft = 0;
    int SpinBetValue = 0;
    int PointsToEarn = 0;
    Points EventRewardPoints;
    int SpinsSinceLastTripleFest = 0;

    void Map(JsonMapper& m);
};

/// A batch of this length that ends with an offensive spin.
struct DefinedSize {
    int BatchSize = 0;
};

/// The event points of festival spins with one, two and three symbols, and of an offensive spin.
struct PointsEarning {
    int F1 = 0;
    int F2 = 0;
    int F3 = 0;
    int Offensive = 0;

    PointsEarning operator*(int factor) const { return {F1 * factor, F2 * factor, F3 * factor, Offensive * factor}; }
};

/// A festival's scripted spins, from the player's position on.
struct IconEventAdvanced {
    int64_t StartIndex = 0;
    int SpinBetValue = 0;
    int64_t EnergyLeft = 0;
    std::vector<IconFestSpin> Spins;
    PointsEarning Points;
    /// What may stand in for a row that allows it, while the event still needs points.
    int PointsNeeded = 0;
    IconFestSpinType FillerPointSpins = IconFestSpinType::None;
};

} // namespace SpinGenerationData
