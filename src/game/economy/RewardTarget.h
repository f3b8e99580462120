/*
 * Identifies a reward by its source type and three numbers, and lets that key be used in hashed
 * containers.
 */
#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <functional>

class JsonMapper;

NAMED_ENUM(RewardSourceType, None = 0, EventAddOn = 1, Event = 2, Tournament = 3, Puzzle = 4, InviteFriends = 5,
           FinishLevel = 6, TolTradeReward = 7, TournamentBonusBar = 8, Pyramid = 9, BuildingEventLocation = 10,
           BuildingEventLocationBuilding = 11);

/// The key of a reward: which feature pays, and for what.
struct RewardTarget {
    RewardSourceType Type = RewardSourceType::None;
    int SubType = 0;
    int Target = 0;
    int64_t SubTarget = 0;

    bool operator==(const RewardTarget&) const = default;
    void Map(JsonMapper& m);
};

template <>
struct std::hash<RewardTarget> {
    // Uses the same four fields as operator==, so equal keys hash alike. The product is taken
    // before the xor: Type 4 with SubType 2 gives 4 * 397 ^ 2 = 1590 after the first round.
    size_t operator()(const RewardTarget& key) const {
        size_t hash = static_cast<size_t>(key.Type);
        for (const int64_t part : {int64_t{key.SubType}, int64_t{key.Target}, key.SubTarget})
            hash = hash * 397 ^ static_cast<size_t>(part);
        return hash;
    }
};
