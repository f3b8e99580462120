/*
 * Maps the building event's table rows to records and back. Most records just name their fields,
 * but a building level has its cost spread over numbered column pairs, so it is read by matching
 * column names and written by numbering the pairs again.
 */
#include "events/buildingevent/BuildingEventRecords.h"

#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"

#include <regex>

namespace {

/// The cells of the columns whose names match, in the order of the columns; empty and unreadable cells are left out.
std::vector<int> NumberedCells(const Json& row, const std::regex& name) {
    std::vector<int> values;
    for (const JsonMember& member : row.Members()) {
        // The number in the name only has to be there; a value's place in the list comes from the
        // order of the columns.
        if (!std::regex_search(member.Key, name))
            continue;
        if (const auto value = member.Value.AsInt())
            values.push_back(*value);
    }
    return values;
}

} // namespace

JSON_FIELDS(BuildingEventLocationData, ID)
JSON_FIELDS(SupplyData, ID, Type, Rarity, SortingOrder)
JSON_FIELDS(BuildingEventLocationRewardData, ID, LocationId, Coins, Energy, Chest, Shield, VipExperience)
JSON_FIELDS(BuildingEventBuildingRewardData, ID, LocationId, BuildingId, Level, Coins, Energy, Chest, Shield,
            VipExperience)

bool BuildingEventBuildingData::ReadJson(const Json& row) {
    if (!row.IsObject())
        return false;
    ID = row["ID"].TryInt(0);
    Building = {row["LocationId"].TryInt(0), row["BuildingId"].TryInt(0), row["Level"].TryInt(0)};
    // The pattern is anchored at the end only, so text before SupplyType_ doesn't prevent a match.
    // Being static, both patterns are compiled once, not for each row.
    static const std::regex typeColumn("SupplyType_(\\d+)$");
    static const std::regex countColumn("SupplyCount_(\\d+)$");
    const std::vector<int> ids = NumberedCells(row, typeColumn);
    const std::vector<int> amounts = NumberedCells(row, countColumn);
    // Clears what an earlier read left. Types 3 and 7 with counts 10 and 5 then give {3, 10} and
    // {7, 5}.
    RequiredSupplies.clear();
    if (!ids.empty() && ids.size() == amounts.size())
        for (size_t index = 0; index < ids.size(); ++index)
            RequiredSupplies.push_back({ids[index], amounts[index]});
    return true;
}

Json BuildingEventBuildingData::ToJson() const {
    Json row = Json::Object(
        {{"ID", ID}, {"LocationId", Building.Location}, {"BuildingId", Building.ID}, {"Level", Building.Level}});
    for (size_t index = 0; index < RequiredSupplies.size(); ++index) {
        // Written columns start at 1, so the first supply becomes SupplyType_1 and SupplyCount_1.
        row.Set("SupplyType_" + std::to_string(index + 1), RequiredSupplies[index].Id);
        row.Set("SupplyCount_" + std::to_string(index + 1), RequiredSupplies[index].Amount);
    }
    return row;
}
