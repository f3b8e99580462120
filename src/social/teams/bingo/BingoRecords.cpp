/*
 * Holds the fixed data and the arithmetic of the team bingo: the sprite names of the card's cells,
 * the exchange of points for numbers, the built-in boards and collections, and the reading of a
 * bingo event from JSON. The settings fill their tables in the constructor, and the lookups then
 * search those tables in order and copy out what they find.
 */
#include "social/teams/bingo/BingoRecords.h"

#include "core/serialization/JsonDataExtensions.h"
#include "data/records/BingoEventRecords.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "events/core/EventData.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

REGISTER_SERVICE(BingoEventSettings);

const AssetReferenceAddress& BingoCellAddress::GetAssetReferenceAddress(const BingoCellAddress& address) {
    // Nothing is erased from this map, and unordered_map keeps references to its elements valid
    // when it grows, so the returned reference lasts as long as the program. The map is shared
    // without a lock, so calls have to stay on one thread.
    static std::unordered_map<BingoCellAddress, AssetReferenceAddress> known;
    if (const auto found = known.find(address); found != known.end())
        return found->second;
    static constexpr const char* Shapes[] = {"Diamond", "Strike", "Circle", "Star", "Heart"};
    // Fifteen numbers share a shape: 15 gives 14 / 15 = 0, Diamond, and 16 gives 15 / 15 = 1,
    // Strike.
    const int group = (address.Number - 1) / 15;
    // Numbers from 76 up would index past the five shapes, so they get an empty shape instead.
    const std::string shape = group >= 0 && group <= 4 ? Shapes[group] : "";
    // For 47 the group is 46 / 15 = 3, so n is 47 - 45 = 2 and the filled name is BingoStarFill2.
    const int n = address.Number - group * 15;
    return known[address] = {"teams_bingo", Format("Bingo{0}{1}{2}", shape, address.Filled ? "Fill" : "Line", n)};
}

bool BingoMath::HasEarnedWhileOffline(int64_t pointsBefore, int64_t latestPoints, float coefNumConversion,
                                      int maxNumbersEarned, int& earned) {
    // Cleared first, so a false result leaves zero here and not an earlier count.
    earned = 0;
    const int64_t gained = latestPoints - pointsBefore;
    if (gained <= 0)
        return false;
    // A started number doesn't count: 250 points at 0.01 make 2.
    const double numbers = std::trunc(static_cast<double>(gained) * coefNumConversion);
    // The cap is applied while the value is still a double, so a huge gain can't overflow the cast
    // to int. A cap of zero ends in false below.
    const int n = static_cast<int>(std::min<double>(numbers, maxNumbersEarned));
    if (n <= 0)
        return false;
    earned = n;
    return true;
}

bool BingoMath::PointsRequiredToReachNumber(int targetNumbersEarned, int64_t& pointsRequired, float coefNumConversion,
                                            int maxNumbersEarned) {
    // Rounds up to whole points: 3 numbers at 0.25 take 12 points, at 0.4 they take 8. The rate
    // divides, so it must be above zero. The points are written even when the cap makes the result
    // false.
    pointsRequired = static_cast<int64_t>(std::ceil(targetNumbersEarned / static_cast<double>(coefNumConversion)));
    return maxNumbersEarned >= targetNumbersEarned;
}

std::string BingoItem::LocalizedName() const {
    return Localization::Instance().GetValue("BingoItem" + Name);
}

BingoEventSettings::BingoEventSettings() {
    // The boards and collections that ship with the game: a group's board shares its number.
    static constexpr const char* Boards[] = {"BingoBoard_Sweets", "BingoBoard_Garden", "BingoBoard_Sea"};
    for (int id = 1; id <= 3; ++id)
        BoardVisuals.push_back({id, {"teams_bingo", Boards[id - 1]}});
    ItemGroups = {
        {1,
         {{"Cupcake", 101, BingoItemType::Cake},
          {"Donut", 102, BingoItemType::Cake},
          {"Cookie", 103, BingoItemType::Cake},
          {"Candy", 104, BingoItemType::Cake},
          {"Cake", 105, BingoItemType::Cake}}},
        {2,
         {{"Tulip", 201, BingoItemType::None},
          {"Sunflower", 202, BingoItemType::None},
          {"Rose", 203, BingoItemType::None},
          {"Blossom", 204, BingoItemType::None},
          {"Bouquet", 205, BingoItemType::None}}},
        {3,
         {{"Shell", 301, BingoItemType::None},
          {"Fish", 302, BingoItemType::None},
          {"Crab", 303, BingoItemType::None},
          {"Octopus", 304, BingoItemType::None},
          {"Dolphin", 305, BingoItemType::None}}},
    };
}

bool BingoEventSettings::GetItemById(int groupId, int id, BingoItem& item) const {
    // A miss leaves a blank item, not the caller's old one.
    item = {};
    const auto group = std::ranges::find(ItemGroups, groupId, &BingoItemGroup::GroupId);
    if (group == ItemGroups.end())
        return false;
    const auto found = std::ranges::find(group->Items, id, &BingoItem::ID);
    if (found == group->Items.end())
        return false;
    item = *found;
    return true;
}

bool BingoEventSettings::GetItemWithoutGroupId(int id, BingoItem& item) const {
    item = {};
    // The first match wins, so an item's id has to be unique over all groups, not just within its
    // own; the built-in ids keep to this by starting at 101, 201 and 301.
    for (const BingoItemGroup& group : ItemGroups)
        if (const auto found = std::ranges::find(group.Items, id, &BingoItem::ID); found != group.Items.end()) {
            item = *found;
            return true;
        }
    return false;
}

int BingoEventSettings::GetItemGroupId(int id) const {
    for (const BingoItemGroup& group : ItemGroups)
        if (std::ranges::find(group.Items, id, &BingoItem::ID) != group.Items.end())
            return group.GroupId;
    // An unknown id looks just like an item of group 1; GetItemWithoutGroupId can tell the two
    // apart.
    return 1;
}

bool BingoEventSettings::GetItemGroupById(int groupId, std::vector<BingoItem>& buffer) const {
    const auto group = std::ranges::find(ItemGroups, groupId, &BingoItemGroup::GroupId);
    if (group == ItemGroups.end())
        return false;
    // Appends to what the buffer holds, so a caller that reuses one clears it first.
    buffer.insert(buffer.end(), group->Items.begin(), group->Items.end());
    return true;
}

// On a miss the visual keeps its old contents, unlike the item lookups, which blank theirs.
bool BingoEventSettings::GetBoardVisual(int id, BingoBoardVisual& visual) const {
    const auto found = std::ranges::find(BoardVisuals, id, &BingoBoardVisual::ID);
    if (found == BoardVisuals.end())
        return false;
    visual = *found;
    return true;
}

EventData BingoEventData::Deserialize(const Json& json) {
    using JsonDataExtensions::TryDateTimeFromUnixTimestamp;
    EventData record;
    record.Identifier = json["Id"].TryInt(0);
    record.Type = _type;
    record.ValidUntil = TryDateTimeFromUnixTimestamp(json["ValidUntil"], DateTime::MinValue());
    record.StartedAt = TryDateTimeFromUnixTimestamp(json["ValidFrom"], DateTime::MinValue());
    // Both add-ons are parsed from the whole event object, not from a node inside it.
    record.AdditionalData = EventAddOn::Of(BingoEventAddOnData::ParseAdditionalData(json));
    record.EventProgressData = EventAddOn::Of(BingoEventProgressData::ParseEventProgressData(json));
    return record;
}
