#pragma once

#include "events/core/EventReward.h"

class JsonMapper;

/// What an event's reward table gives at a village level.
class IEventRewardData {
public:
    virtual ~IEventRewardData() = default;
    virtual EventReward GetReward() const = 0;
    virtual EventReward GetRewardByVillage(int villageLvl) const = 0;
};

/// A row of the build event's reward table "BuildEventRewards": a gift of a chest, coins, lives and shield minutes.
struct BuildEventData final : IEventRewardData {
    static constexpr std::string_view KeyAmount = "Amount";
    static constexpr std::string_view KeyChest = "Chest";
    static constexpr std::string_view KeyCoins = "Coins";
    static constexpr std::string_view KeyEnergy = "Energy";
    static constexpr std::string_view KeyShield = "Shield";
    static constexpr std::string_view KeyGems = "Gems";
    static constexpr std::string_view KeyId = "ID";

    int ID = 0;
    int Amount = 0;

    EventReward GetReward() const override { return GetRewardByVillage(0); }
    /// One special toolbox to look at, holding the row's chest (1 bronze, 2 silver, 3 gold), coins, lives and shield
    /// minutes. The village level does not change it.
    EventReward GetRewardByVillage(int villageLvl) const override;

    void Map(JsonMapper& m);

    int64_t _coins = 0;
    int64_t _energy = 0;
    /// None unless 1 to 3.
    int64_t _chest = -1;
    int64_t _shield = 0;
    int64_t _gems = 0;
};
