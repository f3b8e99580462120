/*
 * Reads the gift and chest lists of the board game's event add-ons from JSON, one record per array
 * entry and in the same order.
 */
#include "events/playroom/BoardGameAddOns.h"

#include "economy/RewardLists.h"
#include "engine/json/Json.h"

BoardGameGiftEventAddOnData BoardGameGiftEventAddOnData::Deserialize(const Json& json) {
    BoardGameGiftEventAddOnData addOn;
    for (const Json& gift : json["Gifts"].Items())
        addOn.Gifts.push_back({gift["RollOffset"].TryInt(0), RewardLists::Read(gift["Rewards"])});
    return addOn;
}

// `ItemId` is not read here and keeps its 0; a chest with no usable `ImageId` gets picture 1.
BoardGameChestEventAddOnData BoardGameChestEventAddOnData::Deserialize(const Json& json) {
    BoardGameChestEventAddOnData addOn;
    for (const Json& chest : json["Chests"].Items())
        addOn.Chests.push_back({.LengthInSec = chest["LengthInSec"].TryInt(0),
                                .RollOffset = chest["RollOffset"].TryInt(0),
                                .Rewards = RewardLists::Read(chest["Rewards"]),
                                .ImageId = chest["ImageId"].TryInt(1)});
    return addOn;
}
