/*
 * Reads the add-ons that belong to single event types, each from its own JSON object and without
 * shared state. Missing values end in defaults, so a caller gets a filled record even from an
 * empty object.
 */
#include "events/core/EventAddOns.h"

#include "economy/RewardLists.h"
#include "engine/json/Json.h"

FestivalExtraAddOnData FestivalExtraAddOnData::Deserialize(const Json& json) {
    FestivalExtraAddOnData addOn;
    for (const Json& extra : json["EventExtras"].Items()) {
        FestivalExtraData entry{.Type = static_cast<TlEventType>(extra["EventType"].TryInt(0)),
                                .Duration = extra["Duration"].TryInt(0)};
        for (const Json& tier : extra["Rewards"].Items())
            entry.TierData.push_back(
                {.ID = tier["ID"].TryInt(0),
                 .Rewards = RewardLists::Read(tier["Items"], {.NeedsType = true, .NeedsAmount = true})});
        // The type is checked only after the tiers are read; an extra with a duration of 0 is
        // kept.
        if (entry.Type != TlEventType::None)
            addOn.EventExtras.push_back(std::move(entry));
    }
    return addOn;
}

SpecialGiftAddOnData SpecialGiftAddOnData::Deserialize(const Json& json) {
    SpecialGiftAddOnData addOn;
    // Prizes from the server replace the default ones as a whole; the two lists are not merged.
    if (auto prizes = RewardLists::Read(json["Prizes"], {.NeedsAmount = true}); !prizes.empty())
        addOn.Rewards = std::move(prizes);
    return addOn;
}

SpecialEnergyAddOnData SpecialEnergyAddOnData::Deserialize(const Json& json) {
    const int energy = json["EnergyReward"].TryInt(0);
    // Zero counts as missing: 0 becomes 10, while 25 stays 25.
    return {.Energy = energy != 0 ? energy : DefaultEnergy};
}

EventChestManiaData EventChestManiaData::Deserialize(const Json& json) {
    return {.ChestType = static_cast<::ChestType>(json["ChestType"].TryInt(static_cast<int>(::ChestType::BRONZE)))};
}

GemEventData GemEventData::Deserialize(const Json& json) {
    return {.Multiplier = json["Multiplier"].AsFloat().value_or(1.5f)};
}
