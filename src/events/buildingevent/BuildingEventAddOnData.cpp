/*
 * Turns the building event's add-on, sent as JSON, into typed lists, and converts supply tuning
 * rows in both directions. The add-on reader passes its SupplyDistribution rows to the row reader,
 * which collects numbered columns into lists whose position is the column's number. Sections with
 * nothing to read leave their lists empty, and BuildingEventService takes an empty reward or goal
 * list as the sign to use its own tables or settings.
 */
#include "events/buildingevent/BuildingEventAddOnData.h"

#include "economy/RewardLists.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"

namespace {

// Two passes: the first counts the keys that start with the prefix, the second reads the cells by
// number, so the order of the columns doesn't matter. Numbers must run from 0 without gaps, since
// the count alone sets the length: Weight0 to Weight3 count 4, and indexes 0 to 3 are read.
std::vector<int> Numbered(const Json& row, std::string_view prefix) {
    int count = 0;
    for (const JsonMember& member : row.Members())
        count += member.Key.starts_with(prefix);
    std::vector<int> values;
    for (int index = 0; index < count; ++index)
        values.push_back(row[Format("{}{}", prefix, index)].TryInt(0));
    return values;
}

} // namespace

SupplyDistributionData SupplyDistributionData::Deserialize(const Json& row) {
    return {.SupplyId = row["SupplyId"].TryInt(0),
            .LocationAt = row["LocationAt"].TryInt(0),
            .Weights = Numbered(row, "Weight"),
            .Special = Numbered(row, "Special")};
}

bool SupplyDistributionData::ReadJson(const Json& row) {
    if (!row.IsObject())
        return false;
    *this = Deserialize(row);
    return true;
}

Json SupplyDistributionData::ToJson() const {
    Json row = Json::Object({{"SupplyId", SupplyId}, {"LocationAt", LocationAt}});
    // Numbering from 0 matches Numbered, so the list comes back with the same length and order.
    for (size_t index = 0; index < Weights.size(); ++index)
        row.Set(Format("Weight{}", index), Weights[index]);
    for (size_t index = 0; index < Special.size(); ++index)
        row.Set(Format("Special{}", index), Special[index]);
    return row;
}

BuildingEventAddOnData BuildingEventAddOnData::Deserialize(const Json& json) {
    BuildingEventAddOnData addOn;
    addOn.GrandRewards = RewardLists::Read(json["GrandRewards"]);
    // A level without a Rewards array is dropped here, so it can't become the last entry, which
    // the service uses for levels that have no entry of their own.
    for (const Json& level : json["MultipleGrandRewards"].Items()) {
        if (level["Rewards"].IsArray())
            addOn.MultipleGrandRewards.push_back({level["Level"].TryInt(0), RewardLists::Read(level["Rewards"])});
    }
    for (const Json& location : json["LocationRewards"].Items())
        addOn.LocationRewards.push_back({location["LocationId"].TryInt(0), RewardLists::Read(location["Rewards"])});
    for (const Json& building : json["BuildingRewards"].Items())
        addOn.BuildingRewards.push_back(
            {{building["LocationId"].TryInt(0), building["BuildingId"].TryInt(0), building["Level"].TryInt(0)},
             RewardLists::Read(building["Rewards"])});
    for (const Json& requirement : json["ToolboxRequirements"].Items())
        addOn.ToolboxRewardRequirements.push_back({requirement["Amount"].TryInt(0)});
    addOn.Theme = json["Theme"].TryInt(0);
    addOn.TicketsRequired = json["Tickets"].TryInt(0);
    // Tells an absent ticket count from a stated 0, as both leave TicketsRequired at 0.
    addOn.ValidTickets = json.Has("Tickets");
    for (const Json& row : json["SupplyDistribution"].Items())
        addOn.SupplyDistributionDatas.push_back(SupplyDistributionData::Deserialize(row));
    return addOn;
}
