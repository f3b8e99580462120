/*
 * Holds the board game's rewards as read from JSON, with lists for cards, packs and completed
 * boards.
 */
#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"

#include <cstdint>
#include <optional>
#include <vector>

class JsonMapper;

struct BoardGameCardData {
    int ID = 0;
    int OverrideID = 0;
    // Filled from a "Rewards" list or from a table row's numbered columns. Pairs with counts 5, 0
    // and 7 are all kept if each names a currency.
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

struct BoardGamePackData {
    int ID = 0;
    int OverrideID = 0;
    bool IsMystery = false;
    // A table row's list stops at the first incomplete pair: counts 5, 0 and 7 leave just the 5.
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

struct BoardCompleteReward {
    int Level = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// What the board game pays, as the server's dynamic configuration sets it.
struct BoardGameIncome {
    int64_t BoardGamePassingReward = 0;
    std::vector<BoardGameCardData> BoardGameCardConfig;
    std::vector<BoardGamePackData> ItemPackDatas;
    std::vector<BoardCompleteReward> BoardCompleteRewards;

    void Map(JsonMapper& m);
};

namespace DynamicConfigKeys {
// Optional, so an absent block stays distinct from one that pays nothing.
inline constexpr DynamicConfigKey<std::optional<BoardGameIncome>> BoardGameIncome{"BoardGameIncome"};
} // namespace DynamicConfigKeys
