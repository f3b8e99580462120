/*
 * Declares the spinner's config rows and the typed keys that read them from the dynamic config.
 * SpinnerBaseService picks a SpinnerDataValue by chapter and asks it for coin amounts by reel
 * count.
 */
#pragma once

#include "data/configs/ConfigWrapper.h"
#include "data/configs/DynamicConfigKey.h"

#include <optional>
#include <vector>

class JsonMapper;

// One chapter's coins before the bet: two large coins and one small one pay LC2 + SC1. The fields
// are not added up across counts.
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

/// The spinner's blocks of the dynamic settings.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::vector<SpinnerDataValue>> SpinnerValues{"SpinnerValues"};
// The leading :: picks the struct, since the key in this namespace has the same name. The optional
// tells a missing block from one with zeros.
inline constexpr DynamicConfigKey<std::optional<::BetSizeConfig>> BetSizeConfig{"BetSizeConfig"};
inline constexpr DynamicConfigKey<int> MaxBatchPaid{"MaxBatchPaid"};
inline constexpr DynamicConfigKey<int> MaxBatchFree{"MaxBatchFree"};
inline constexpr DynamicConfigKey<bool> OffensiveSpinsEnabled{"OffensiveSpinsEnabled"};
inline constexpr DynamicConfigKey<bool> DisableSpinBetChange{"DisableSpinBetChange"};
} // namespace DynamicConfigKeys
