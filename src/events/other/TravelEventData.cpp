/*
 * Reads the travel events' add-ons from JSON. Plain rows map by field name; the tiered add-on is
 * read by hand because its keys differ from its members.
 */
#include "events/other/TravelEventData.h"

#include "economy/RewardLists.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(TravelEventData, Chapter, Goal, MaxTier, IncrementingGoals, Rewards)
JSON_FIELDS(TravelEventAddOnData, Datas)
JSON_FIELDS(TieredRewardData, ID, Goal, Rewards)

TieredTravelEventAddOnData TieredTravelEventAddOnData::Deserialize(const Json& json) {
    TieredTravelEventAddOnData addOn{.Duration = json["Duration"].TryLong(0)};
    // "Rewards" here is the list of tiers; each tier's own rewards sit under "Items".
    for (const Json& tier : json["Rewards"].Items())
        addOn.TieredDatas.push_back({.ID = tier["ID"].TryInt(0),
                                     .Goal = tier["Goal"].TryInt(0),
                                     .Rewards = RewardLists::Read(tier["Items"], {.NeedsType = true})});
    return addOn;
}
