#pragma once

#include "engine/di/Inject.h"
#include "game/spinner/generation/SpinRewardSettings.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class ConfigService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class IChapterProgress;
class Library;
class Random;
class SpinnerBaseService;
class VictimProvider;
struct RaidCategory;
struct SpinResult;

/// How many reels of a result show small and large coins.
struct CoinResultCount {
    int64_t Small = 0;
    int64_t Large = 0;

    bool operator==(const CoinResultCount&) const = default;
};

/// What the results of a spin are worth, for sizing batches: the coin table of the village level, or past 74 spins
/// the chapter's values from the server, with attacks and raids priced by the current victim.
class SpinRewardProvider {
public:
    SpinRewardSettings GetSpinRewardSettings(int villageLevel) const;

    /// The reels of small and of large coins, when there is at least one. `Mummy` counts as a small coin.
    static std::optional<CoinResultCount> GetCoinResultCount(const SpinResult& result);
    static int64_t GetCoinResultEarned(const CoinResultCount& count, const SpinRewardSettings& settings);
    /// Coins pay what they show; an offensive triple pays its value; anything else 0.
    static int64_t GetSpinCoinReward(const SpinResult& result, const SpinRewardSettings& settings);
    static int64_t GetSpinCoinReward(const std::vector<SpinResult>& results, const SpinRewardSettings& settings);

    /// What the paid and the free strategies budget for each energy.
    int64_t GetCoinsPerEnergyPaid() const { return GetCoinsPerEnergy("dynamic", 90000); }
    int64_t GetCoinsPerEnergyFree() const { return GetCoinsPerEnergy("free_purchaser", 105000); }
    /// The formula of both, for a spin list of the server's configuration and the coins without one.
    int64_t GetCoinsPerEnergy(std::string_view listType, int64_t defaultCoins) const;

    /// The base loot, rounded through both passes of the multipliers.
    int64_t GetBaseLoot(const RaidCategory& raidTarget) const;
    /// The base loot, drawn again within the caps of the bet when the multipliers take it above them.
    int64_t GetAdjustedBaseLoot(const RaidCategory& raidTarget) const;
    int64_t GetTotalFullFinalRaidLoot(const RaidCategory& raidTarget) const;
    static int64_t LootWithBetMultipliers(int64_t loot);

private:
    int VillageLevel() const;
    int64_t RaidValue() const;

    Inject<ConfigService> _config;
    Inject<Library> _data;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<VictimProvider> _victims;
    Inject<class RaidService> _raids;
    Inject<IChapterProgress> _chapters;
    Inject<SpinnerBaseService> _spinnerBase;
    Inject<Random> _random;
};
