#pragma once

#include "data/configs/DynamicConfigKey.h"

#include <vector>

class JsonMapper;

/// How much a chapter's coins are worth against the authored amounts.
struct CurrencyAdjustCoef {
    int Chapter = 0;
    float Coef = 0;

    void Map(JsonMapper& m);
};

/// The coin factors' blocks of the dynamic settings, by chapter, for each kind of payout.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::vector<CurrencyAdjustCoef>> CoinsCoefIncome{"CoinsCoefIncome"};
inline constexpr DynamicConfigKey<std::vector<CurrencyAdjustCoef>> CoinsCoefOffers{"CoinsCoefOffers"};
inline constexpr DynamicConfigKey<std::vector<CurrencyAdjustCoef>> CoinsCoefFestival{"CoinsCoefFestival"};
inline constexpr DynamicConfigKey<std::vector<CurrencyAdjustCoef>> CoinsCoefTourney{"CoinsCoefTourney"};
} // namespace DynamicConfigKeys
