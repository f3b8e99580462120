/*
 * Reads and writes the records about friends that pass between the game, its save and the server.
 * The friend list, the blacklist and the answer for several players share one pair of helpers for
 * arrays of users. Only the friend list filters what the helper reads.
 */
#include "data/profile/FriendRecords.h"

#include "engine/json/JsonFields.h"

#include <set>
#include <stdexcept>

namespace {

// Gives one user for each item, never null, so callers can use the entries unchecked.
UserList ReadUsers(const Json& json) {
    UserList users;
    for (const Json& item : json.Items())
        users.push_back(std::make_shared<UserData>(FromJson<UserData>(item)));
    return users;
}

Json WriteUsers(const UserList& users) {
    Json array = Json::Array();
    for (const auto& user : users) {
        if (user)
            array.Add(::ToJson(*user));
    }
    return array;
}

} // namespace

bool FriendList::ReadJson(const Json& json) {
    Friends.clear();
    std::set<std::string, std::less<>> seen;
    for (auto& user : ReadUsers(json)) {
        // The insert reports false for an id already seen, so the first record wins: ids 5, 7, 5
        // leave 5 and 7 in that order.
        if (!user->UserId().empty() && seen.insert(user->UserId()).second)
            Friends.push_back(std::move(user));
    }
    return true;
}

Json FriendList::ToJson() const {
    return WriteUsers(Friends);
}

bool UpdateFriendRequestResult::ReadJson(const Json& json) {
    Success = json["Success"].TryBool();
    // A new record is made on each read, even for a failed operation, so User is not null
    // afterwards.
    User = std::make_shared<UserData>(FromJson<UserData>(json["Result"]));
    return true;
}

Json UpdateFriendRequestResult::ToJson() const {
    return Json::Object();
}

bool UpdateFriendsRequestResult::ReadJson(const Json& json) {
    Success = json["Success"].TryBool();
    Users = ReadUsers(json["Result"]);
    return true;
}

Json UpdateFriendsRequestResult::ToJson() const {
    return Json::Object();
}

bool FriendRewardBlacklistData::ReadJson(const Json& json) {
    // Unlike the friend list, this keeps repeated users and those without an id.
    Blacklist = ReadUsers(json);
    return true;
}

Json FriendRewardBlacklistData::ToJson() const {
    return WriteUsers(Blacklist);
}

JSON_FIELDS(BotData::BotEntry, SettingsIndex, TotalSpins, ForceShowTimestamp)
JSON_FIELDS(BotData, Entry, ShownIndexes)

Json FriendsInfo::ToJson() const {
    // The player's own names are left out too: the whole body is then a bare array, not an object.
    if (Friends.empty())
        return Json::Array();
    Json friends = Json::Array();
    for (const FriendInfo& info : Friends)
        friends.Add(Json::Object({{"Name", info.Name}, {"LastName", info.LastName}, {"FbId", info.FbId}}));
    return Json::Object({{"Name", Name}, {"LastName", LastName}, {"Friends", std::move(friends)}});
}

bool FriendsInfo::ReadJson(const Json&) {
    throw std::logic_error("The friends of an upload are never read");
}
