/*
 * Holds tournament rewards in the shapes they take in a request, in its result and in a cache. The
 * request names reward lists and bonus lists by number, and the result returns rows under those
 * two headings. The cache keeps the same row types under string ids instead. Every struct maps
 * itself to and from JSON, so the nesting here is also the nesting of the data.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;

namespace ConfigWrapper {

struct SimpleReward {
    CurrencyType Type = CurrencyType::None;
    int64_t Amount = 0;

    // The conversion is implicit, so a reward can be used wherever a `PlayerCurrency` is expected.
    // The result has an `ID` of 0 and no contents; a vector of rewards still has to be converted
    // one element at a time.
    operator PlayerCurrency() const { return {Type, Amount}; }
    void Map(JsonMapper& m);
};

/// One tier of the bonus bar.
struct TournamentBonusData {
    int Tier = 0;
    int64_t Points = 0;
    std::vector<SimpleReward> Rewards;
    int PrizeId = 0;

    void Map(JsonMapper& m);
};

struct TournamentRewardData {
    int RequiredEnergy = 0;
    std::vector<SimpleReward> Items;

    void Map(JsonMapper& m);
};

struct TournamentConfigRequest {
    std::vector<int> RewardLists;
    std::vector<int> BonusRewardLists;

    void Map(JsonMapper& m);
};

struct TournamentRewardInfo {
    int RewardList = 0;
    std::vector<TournamentRewardData> Rewards;

    void Map(JsonMapper& m);
};

struct TournamentBonusRewardInfo {
    int BonusRewardList = 0;
    std::vector<TournamentBonusData> BonusRewards;

    void Map(JsonMapper& m);
};

struct TournamentConfigData {
    std::vector<TournamentRewardInfo> Rewards;
    std::vector<TournamentBonusRewardInfo> BonusRewards;

    void Map(JsonMapper& m);
};

struct TournamentConfigResult {
    bool Success = false;
    std::string Message;
    TournamentConfigData Result;

    void Map(JsonMapper& m);
};

// Holds the same rows as `TournamentRewardInfo`, but under a string id where that one has an int,
// so the two keys cannot be compared directly.
struct TournamentRewardCacheInfo {
    std::string RewardId;
    std::vector<TournamentRewardData> Rewards;

    void Map(JsonMapper& m);
};

struct TournamentBonusRewardCacheInfo {
    std::string RewardId;
    std::vector<TournamentBonusData> BonusRewards;

    void Map(JsonMapper& m);
};

struct TournamentConfigCache {
    std::vector<TournamentRewardCacheInfo> Rewards;
    std::vector<TournamentBonusRewardCacheInfo> BonusRewards;

    void Map(JsonMapper& m);
};

/// The reward lists that the device has fetched so far.
struct TournamentConfigs {
    TournamentConfigCache Data;

    void Map(JsonMapper& m);
};

} // namespace ConfigWrapper
