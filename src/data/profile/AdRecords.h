#pragma once

#include "engine/system/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

class Json;
class JsonMapper;

/// The saved windows of the two limited audiences, under "AdData". A new record's windows roll over at once.
struct AdData {
    DateTime RewardedPeriodResetTime;
    int RewardedWatchedInLastPeriod = 0;
    DateTime LimitedAdsPeriodResetTime;
    int LimitedAdsWatchedInLastPeriod = 0;

    void Map(JsonMapper& m);
};

/// A unit's ad repair that has been used.
struct AdsRepair {
    /// The unit's index in the village.
    int Id = 0;
    DateTime TimeUsed;

    bool operator==(const AdsRepair&) const = default;
};

/// The used ad repairs, under "AdsRepairs": {"UsedTimes": ["5;1700000000", ...]}.
struct AdsRepairData {
    std::vector<AdsRepair> UsedTimes;

    Json ToJson() const;
    /// An entry without a semicolon or a whole id is skipped, so that one bad entry loses no profile.
    bool ReadJson(const Json& json);
};

/// A row of "AdRewards", found by the position of the village level. Amounts above 0 allow that kind of video.
struct AdRewardConstData {
    int ID = 0;
    int64_t Coins = 0;
    int Energy = 0;

    void Map(JsonMapper& m);
};

/// A row of "AdRepair", found by the village level: the coins that a repair video pays.
struct AdRepairConstData {
    int ID = 0;
    int Discount = 0;

    void Map(JsonMapper& m);
};

/// The ad service's tuning.
struct AdServiceSettings {
    struct RequirementsSettings {
        /// Lives at or below which a "spinner" video is offered.
        int MaxEnergy = 0;
        int ShowAfterHours = 0;
    };
    struct SpecialCaseSettings {
        /// Tickets from which every type is offered, outside and inside the "board_game" group.
        int TotalTickets = 0;
        int BoardSetupTotalTickets = 0;
        int SpinReward = 0;
        int CoinReward = 0;
    };
    struct RepairSettings {
        /// Spins played before any rewarded video.
        int MinTotalSpins = 0;
        int TimeoutInSeconds = 0;
        int MaxRepairsInSession = 0;
    };
    struct InterstitialSettings {
        int MinTotalSpins = 0;
        int TimeOutInSeconds = 0;
    };
    struct SurfacingSettings {
        std::string Type;
        int Value = 0;
        int CooldownInMinutes = 0;
    };
    struct RewardedSettings {
        int LimitedAdsPeriodLenghtMinutes = 0;
        int LimitedAdsPerPeriod = 0;
        int LimitedAdsMinFestivalPoints = 0;
    };

    RequirementsSettings DisplayRequirements;
    SpecialCaseSettings SpecialCase;
    RepairSettings RepairSettings;
    InterstitialSettings InterstitialSettings;
    std::vector<SurfacingSettings> SurfacingSettings;
    /// Spins played before any rewarded video when the server names no minimum.
    int TotalSpinsRequired = 65;
    RewardedSettings RewardedSettings;
    /// Whom the mediation knows the game by. The key is a secret and is never logged.
    std::string SdkKey;
    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;

    /// The values that this game plays with: spins are never counted here, so none are asked for.
    static AdServiceSettings Authored();
};
