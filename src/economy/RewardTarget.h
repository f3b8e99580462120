/*
 * Builds the composite key under which a reward is looked up or compared. Each factory fixes the
 * source type and packs its arguments into the three generic number fields, leaving the unused
 * ones at 0. Equality and the hash cover all four fields, so two keys match only if they were
 * packed the same way.
 */
#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <functional>

class JsonMapper;
enum class TlEventType;

NAMED_ENUM(RewardSourceType, None = 0, EventAddOn = 1, Event = 2, Tournament = 3, Puzzle = 4, InviteFriends = 5,
           FinishLevel = 6, TolTradeReward = 7, TournamentBonusBar = 8, Pyramid = 9, BuildingEventLocation = 10,
           BuildingEventLocationBuilding = 11);

/// The key of a reward: which feature pays, and for what.
struct RewardTarget {
    RewardSourceType Type = RewardSourceType::None;
    int SubType = 0;
    int Target = 0;
    int64_t SubTarget = 0;

    enum class TolTradeType { Fruits, GoldBar };

    static RewardTarget None() { return {}; }
    // The village goes last in the key although it comes second here: village 7 at stage 2 gives
    // Target 2 and SubTarget 7. `Event` packs its arguments alike, so only the source type keeps
    // the two apart.
    static RewardTarget EventAddOn(TlEventType event, int villageId, int stage = 0) {
        return {RewardSourceType::EventAddOn, static_cast<int>(event), stage, villageId};
    }
    static RewardTarget Event(TlEventType event, int villageId, int stage) {
        return {RewardSourceType::Event, static_cast<int>(event), stage, villageId};
    }
    static RewardTarget Tournament(int rewardListId, int rank) {
        return {RewardSourceType::Tournament, rewardListId, rank};
    }
    static RewardTarget Puzzle(int puzzleId) { return {RewardSourceType::Puzzle, puzzleId}; }
    static RewardTarget InviteFriends(int order) { return {RewardSourceType::InviteFriends, order}; }
    static RewardTarget LevelFinish(int level) { return {RewardSourceType::FinishLevel, level}; }
    // The village level lands in SubTarget, behind the order type and the order's id.
    static RewardTarget TolTradeReward(int villageLevel, TolTradeType orderType, int orderId) {
        return {RewardSourceType::TolTradeReward, static_cast<int>(orderType), orderId, villageLevel};
    }
    static RewardTarget PyramidReward(int missionId) { return {RewardSourceType::Pyramid, missionId}; }
    static RewardTarget BuildingEventLocation(int locationId) {
        return {RewardSourceType::BuildingEventLocation, locationId};
    }
    static RewardTarget BuildingEventLocationBuilding(int locationId, int buildingId, int level) {
        return {RewardSourceType::BuildingEventLocationBuilding, locationId, buildingId, level};
    }

    bool operator==(const RewardTarget&) const = default;
    void Map(JsonMapper& m);
};

template <>
struct std::hash<RewardTarget> {
    // Takes in the same fields as equality, so equal keys hash alike. The multiplication comes
    // before the xor and makes the position of a number count: SubType 1 with Target 2 is mixed
    // differently from SubType 2 with Target 1.
    size_t operator()(const RewardTarget& key) const {
        size_t hash = static_cast<size_t>(key.Type);
        for (const int64_t part : {int64_t{key.SubType}, int64_t{key.Target}, key.SubTarget})
            hash = hash * 397 ^ static_cast<size_t>(part);
        return hash;
    }
};
