#pragma once

#include "data/currency/PlayerCurrency.h"

#include <cstdint>
#include <vector>

class JsonMapper;

/// The reward of one stage of an event, as the server sends it.
struct RewardConfigData {
    /// Counted from 1.
    int ID = 0;
    int Points = 0;
    int MinPoints = 0;
    int Joined = 0;
    int64_t Energy = 0;
    int64_t Experience = 0;
    /// 1 is bronze, 2 silver and 3 gold.
    int64_t Chest = 0;
    std::vector<int64_t> Coins;
    int64_t ToolboxRegular = 0;
    int64_t TeamToken = 0;
    int64_t Bucks = 0;
    int64_t SpinToken = 0;
    int64_t Rolls = 0;
    std::vector<PlayerCurrency> MysteryBox;

    std::vector<PlayerCurrency> ToPlayerCurrency() const;
    void Map(JsonMapper& m);
};
