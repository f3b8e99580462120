#pragma once

#include "data/records/UserData.h"
#include "engine/system/DateTime.h"

#include <memory>
#include <vector>

class Json;

/// A friendship that the player has had, kept even once the friend is gone: when it began, and whether its invite
/// reward is paid.
class FriendConnection final : public UserData {
public:
    using UserData::UserData;

    /// The user JSON, then "Consumed", "Special" and "AddedAt".
    Json ToJson() const;
    bool ReadJson(const Json& json);

    /// Its invite reward is paid, or paid elsewhere.
    bool Consumed = false;
    /// One of the first two friends, whom the invites-accepted bonus pays.
    bool Special = false;
    DateTime AddedAt;
};

/// The player's ledger of friendships, saved as a bare array.
struct FriendConnections {
    std::vector<std::shared_ptr<FriendConnection>> Connections;

    Json ToJson() const;
    bool ReadJson(const Json& json);
};

namespace FriendConnectionsExtensions {

/// A list of no record when there is none.
std::vector<std::shared_ptr<FriendConnection>>& GetSafe(const std::shared_ptr<FriendConnections>& record);
/// Unless an entry has the same user id.
void AddWithoutDuplicating(std::vector<std::shared_ptr<FriendConnection>>& list,
                           const std::shared_ptr<FriendConnection>& item);

} // namespace FriendConnectionsExtensions
