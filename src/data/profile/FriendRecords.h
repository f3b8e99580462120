#pragma once

#include "data/records/UserData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Json;
class JsonMapper;

using UserList = std::vector<std::shared_ptr<UserData>>;

/// Hears the outcome of a friend operation: the changed record, or `UserData::Empty` and false.
class IUserDataUpdated {
public:
    virtual ~IUserDataUpdated() = default;
    virtual void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) = 0;
};

/// The same for an operation on several players at once.
class IUserDatasUpdated {
public:
    virtual ~IUserDatasUpdated() = default;
    virtual void OnUserDataUpdated(const UserList& users, bool success) = 0;
};

/// The player's friends and friend requests, as the server keeps them: "FriendLists" of the full answer, and the
/// answer of `Api::GetFriendsAddress`.
struct FriendList {
    static constexpr bool JsonIsList = true;

    int ID = 0;
    UserList Friends;

    /// Anything but an array is no friends. A user without an id, or with one that came before, is dropped.
    bool ReadJson(const Json& json);
    /// Never written.
    Json ToJson() const;
};

/// The answer of an operation on one player.
struct UpdateFriendRequestResult {
    bool Success = false;
    /// An id of its own only when the answer had one.
    std::shared_ptr<UserData> User = std::make_shared<UserData>();

    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// The answer of an operation on several players.
struct UpdateFriendsRequestResult {
    bool Success = false;
    UserList Users;

    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// Friends who pay no invite reward. Saved as a bare array of users.
struct FriendRewardBlacklistData {
    UserList Blacklist;

    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// The scripted bot friend's saved state. Its keys are the fields' names.
struct BotData {
    struct BotEntry {
        int SettingsIndex = -1;
        int TotalSpins = -1;
        /// Unix seconds.
        int64_t ForceShowTimestamp = -1;

        static BotEntry Default() { return {}; }
        void Map(JsonMapper& m);
    };

    BotEntry Entry;
    std::vector<int> ShownIndexes;

    void Map(JsonMapper& m);
};

/// At which counts of spins the bot friend is offered.
struct BotInviteSettings {
    struct BotInviteSetting {
        int SpinIndex = 0;
        /// In memory only.
        bool HasSeen = false;
    };

    std::vector<BotInviteSetting> InviteSettings = {{10}, {40}, {120}};
};

/// The body of the upload of the player's Facebook friends.
struct FriendsInfo {
    struct FriendInfo {
        std::string Name;
        std::string LastName;
        std::string FbId;
    };

    std::string Name;
    std::string LastName;
    std::vector<FriendInfo> Friends;

    /// Without friends, the empty array.
    Json ToJson() const;
    /// Only ever sent.
    bool ReadJson(const Json& json);
};

/// The friend list or the saved friendships have been brought up to date.
struct FriendListUpdatedSignal {};
