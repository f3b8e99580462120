/*
 * Turns friendships into JSON and back, as the user's own fields with the friendship's fields
 * beside them in the same object. The ledger saves its entries through the single connection's
 * methods, and the helpers at the end work on the ledger's bare list.
 */
#include "data/profile/FriendConnection.h"

#include "engine/json/JsonMapper.h"

Json FriendConnection::ToJson() const {
    // The copy is a plain UserData, so the free function writes the user's form and not this
    // class's.
    UserData user = *this;
    Json json = ::ToJson(user);
    json.Set("Consumed", Consumed);
    json.Set("Special", Special);
    json.Set("AddedAt", ::ToJson(AddedAt));
    return json;
}

bool FriendConnection::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    UserData user;
    ::ReadJson(json, user);
    // Assigns the base part alone; the friendship's own fields are read below.
    static_cast<UserData&>(*this) = user;
    auto m = JsonMapper::Reading(json);
    m("Consumed", Consumed);
    m("Special", Special);
    m("AddedAt", AddedAt);
    return true;
}

Json FriendConnections::ToJson() const {
    Json array = Json::Array();
    for (const auto& connection : Connections) {
        if (connection)
            array.Add(connection->ToJson());
    }
    return array;
}

bool FriendConnections::ReadJson(const Json& json) {
    Connections.clear();
    for (const Json& item : json.Items()) {
        auto connection = std::make_shared<FriendConnection>();
        // An entry that is not an object is dropped, and the rest still load.
        if (connection->ReadJson(item))
            Connections.push_back(std::move(connection));
    }
    return true;
}

std::vector<std::shared_ptr<FriendConnection>>&
FriendConnectionsExtensions::GetSafe(const std::shared_ptr<FriendConnections>& record) {
    if (record)
        return record->Connections;
    static thread_local std::vector<std::shared_ptr<FriendConnection>> none;
    none.clear();
    return none;
}

void FriendConnectionsExtensions::AddWithoutDuplicating(std::vector<std::shared_ptr<FriendConnection>>& list,
                                                        const std::shared_ptr<FriendConnection>& item) {
    // Ids are compared through each entry, so the list must hold no null. Two empty ids count as
    // equal.
    if (!item || std::ranges::any_of(list, [&](const auto& entry) { return entry->UserId() == item->UserId(); }))
        return;
    list.push_back(item);
}
