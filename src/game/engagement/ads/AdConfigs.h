/*
 * Declares the ad settings as plain structs with zero defaults, and the typed keys under which
 * they are registered.
 */
#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"

#include <optional>
#include <string>
#include <vector>

class JsonMapper;

struct LimitedAdsConfig {
    int LimitedAdsPeriodLenghtMinutes = 0;
    int LimitedAdsPerPeriod = 0;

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

/// The ads' blocks of the dynamic settings.
namespace DynamicConfigKeys {
// The leading :: picks the struct in the global namespace, as the constant itself bears the same
// name. The optional lets an absent setting be told from one whose numbers are all zero.
inline constexpr DynamicConfigKey<std::optional<::LimitedAdsConfig>> LimitedAdsConfig{"LimitedAdsConfig"};
inline constexpr DynamicConfigKey<std::vector<::AdRewards>> AdRewards{"AdRewards"};
inline constexpr DynamicConfigKey<std::optional<::AdLimitData>> AdLimitData{"AdLimitData"};
} // namespace DynamicConfigKeys
