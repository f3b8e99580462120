#pragma once

#include "data/kinds/ChestType.h"

#include <cstdint>

class JsonMapper;
enum class CurrencyType;

/// What one place of a tournament pays, a field for each kind.
struct TournamentReward {
    int64_t Coins = 0;
    int Energy = 0;
    int64_t Experience = 0;
    int64_t Toolbox = 0;
    ChestType Chest = ChestType::NONE;
    int64_t TeamToken = 0;
    int64_t Rolls = 0;

    static TournamentReward Empty() { return {}; }

    /// Sets the field of a prize table's item: lives, a chest, experience, team tokens, and toolboxes only while
    /// `toolboxes`. Coins and rolls, which each tournament takes in its own way, and other kinds are left out.
    void SetPrize(CurrencyType type, int64_t count, bool toolboxes);

    bool operator==(const TournamentReward&) const = default;
    void Map(JsonMapper& m);
};
