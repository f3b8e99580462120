#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventType.h"

#include <vector>

class Json;

/// The add-on of `FestivalExtra`: extra rewards that other festivals offer for a while.
struct FestivalExtraAddOnData {
    struct FestivalSimpleTierData {
        int ID = 0;
        std::vector<PlayerCurrency> Rewards;
    };

    struct FestivalExtraData {
        /// The festival that gets the extra rewards.
        TlEventType Type = TlEventType::None;
        int Duration = 0;
        std::vector<FestivalSimpleTierData> TierData;
    };

    std::vector<FestivalExtraData> EventExtras;

    static FestivalExtraAddOnData Deserialize(const Json& json);
};

/// The add-on of `SpecialGift`. Without prizes of its own it gives the default ones.
struct SpecialGiftAddOnData {
    static std::vector<PlayerCurrency> DefaultRewards() {
        return {PlayerCurrency::Coins(1'000'000), PlayerCurrency::Energy(20), PlayerCurrency::TeamToken(10)};
    }

    std::vector<PlayerCurrency> Rewards = DefaultRewards();

    static SpecialGiftAddOnData Deserialize(const Json& json);
};

/// The add-on of `SpecialEnergy`: the energy that one spin drops.
struct SpecialEnergyAddOnData {
    static constexpr int DefaultEnergy = 10;

    int Energy = DefaultEnergy;

    static SpecialEnergyAddOnData Deserialize(const Json& json);
};

/// The add-on of `ChestMania`: the chest that the event gives.
struct EventChestManiaData {
    ::ChestType ChestType = ::ChestType::BRONZE;

    static EventChestManiaData Deserialize(const Json& json);
};

/// The add-on of `GemsMultiplier`: what gem purchases are multiplied by.
struct GemEventData {
    float Multiplier = 1.5f;

    static GemEventData Deserialize(const Json& json);
};
