#pragma once

#include "data/configs/ConfigWrapper.h"
#include "data/configs/DynamicConfigKey.h"
#include "data/configs/TournamentConfigs.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class JsonMapper;

struct FreeGiftConfig {
    std::vector<ConfigWrapper::SimpleReward> DailyGiftRewards;

    void Map(JsonMapper& m);
};

struct LimitedAdsConfig {
    int LimitedAdsPeriodLenghtMinutes = 0;
    int LimitedAdsPerPeriod = 0;

    void Map(JsonMapper& m);
};

struct AltTaskCostConfig {
    int ID = 0;
    PlayerCurrency Cost;
    int Tickets = 0;

    void Map(JsonMapper& m);
};

struct AdRewards {
    std::string AdType;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

struct AdLimitData {
    bool SlicedAdsRegular = false;
    bool SlicedAdsBuyer = false;
    int BuyerCap = 0;
    int RegularCap = 0;
    int SlicedBuyerCap = 0;
    int SlicedRegularCap = 0;
    int CooldownInMinRegular = 0;
    int CooldownInMinBuyer = 0;

    void Map(JsonMapper& m);
};

struct BingoEventReward {
    int Chapter = 0;
    int64_t Coins = 0;

    void Map(JsonMapper& m);
};

struct AttackRaidValue {
    int Chapter = 0;
    int64_t AttackVictory = 0;
    int64_t AttackShielded = 0;
    int64_t RaidMax = 0;
    int64_t RaidMin = 0;

    void Map(JsonMapper& m);
};

struct SpinnerDataValue {
    int Chapter = 0;
    int LC1 = 0;
    int LC2 = 0;
    int LC3 = 0;
    int SC1 = 0;
    int SC2 = 0;
    int SC3 = 0;

    /// For one to three reels that show such coins; otherwise 0.
    int GetLargeCoinAmount(int count) const { return count == 1 ? LC1 : count == 2 ? LC2 : count == 3 ? LC3 : 0; }
    int GetSmallCoinAmount(int count) const { return count == 1 ? SC1 : count == 2 ? SC2 : count == 3 ? SC3 : 0; }

    void Map(JsonMapper& m);
};

struct SuperInviteDynamicRewards {
    std::vector<PlayerCurrency> FirstFriend;
    std::vector<PlayerCurrency> SecondFriend;

    void Map(JsonMapper& m);
};

struct CurrencyAdjustCoef {
    int Chapter = 0;
    float Coef = 0;

    void Map(JsonMapper& m);
};

struct OutOfSpinsSelectConfig {
    int Select = 0;

    void Map(JsonMapper& m);
};

struct BetSizeConfig {
    std::vector<ConfigWrapper::BetUnlockConfig> BetAutoSelectConfig;
    int OutOfSpinsBetSize = 0;
    OutOfSpinsSelectConfig OutOfSpinsSelect;

    void Map(JsonMapper& m);
};

struct BoardGameBets {
    int Unlock = 0;
    int Select = 0;

    void Map(JsonMapper& m);
};

struct BoardGameConfig {
    /// In minutes.
    int RollRefillTime = 0;
    int RollRefillMax = 0;
    BoardGameBets BetSettings;

    void Map(JsonMapper& m);
};

/// The tuning that comes with every full profile answer. `Library::Get<DynamicConfig>()` is null before the first.
/// The features' own blocks are registered by their keys, and are read and written after the fields below.
struct DynamicConfig {
    static constexpr int DefaultCoinReducerAmount = 1000;

    /// How a registered block is made, mapped under its key and repaired after a read.
    struct Block {
        std::function<std::any()> Make;
        std::function<void(JsonMapper&, std::string_view, std::any&)> Map;
        std::function<void(std::any&)> Repair;
    };
    static void Register(std::string_view key, Block block);

    /// Holds every registered block, with its defaults.
    DynamicConfig();

    template <class T>
    T& Get(const DynamicConfigKey<T>& key) {
        return *std::any_cast<T>(&BlockValue(key.Name, [] { return std::any(T()); }));
    }
    template <class T>
    const T& Get(const DynamicConfigKey<T>& key) const {
        static const T none{};
        const auto found = _blocks.find(key.Name);
        const T* value = found != _blocks.end() ? std::any_cast<T>(&found->second) : nullptr;
        return value ? *value : none;
    }

    bool EnableExtensiveLogging = false;
    /// Coin amounts from the server are divided by this.
    int CoinReducerAmount = DefaultCoinReducerAmount;
    FreeGiftConfig DailyGiftConfig;
    std::optional<struct LimitedAdsConfig> LimitedAdsConfig;
    std::vector<AltTaskCostConfig> AltTaskCosts;
    std::vector<PlayerCurrency> TeamGiftRewards;
    std::vector<struct AdRewards> AdRewards;
    std::optional<struct AdLimitData> AdLimitData;
    std::vector<BingoEventReward> BingoRewards;
    std::vector<AttackRaidValue> AttackRaidValues;
    std::vector<SpinnerDataValue> SpinnerValues;
    /// From 1 on, the coins of a new profile.
    int64_t StartCoins = 0;
    float LargeVictimCoef = 0;
    float DoubleAttackCoef = 0;
    int AltBonusBarSpins = 0;
    std::optional<SuperInviteDynamicRewards> InviteRewards;
    std::vector<CurrencyAdjustCoef> CoinsCoefIncome;
    std::vector<CurrencyAdjustCoef> CoinsCoefOffers;
    std::vector<CurrencyAdjustCoef> CoinsCoefFestival;
    std::vector<CurrencyAdjustCoef> CoinsCoefTourney;
    std::optional<struct BetSizeConfig> BetSizeConfig;
    int MaxBatchPaid = 0;
    int MaxBatchFree = 0;
    bool OffensiveSpinsEnabled = false;
    bool DisableSpinBetChange = false;
    /// In percent, on top of the cost.
    int MultipleTaskCost = 0;
    bool DisableStory = false;
    std::optional<struct BoardGameConfig> BoardGameConfig;
    std::vector<ConfigWrapper::EventUnlockConfig> EventUnlockConfig;

    void Map(JsonMapper& m);

private:
    void Repair();
    std::any& BlockValue(std::string_view key, const std::function<std::any()>& make);

    std::map<std::string, std::any, std::less<>> _blocks;
};
