#pragma once

#include "data/profile/FriendRecords.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"

#include <optional>
#include <string_view>

class FriendDataUpdater;
class FriendConnection;
class Library;
class Random;
class TlFriendProvider;

/// The one place that answers who the player's friends are, who asked to become one, and which new friends have not
/// yet paid their invite reward; and the road of every change to a friendship.
class SocialService final : public Owner {
public:
    /// The friend list, without a bot friend that may not be shown yet.
    UserList AllRelationships();
    UserList Friends();
    UserList ReceivedRequests();
    UserList ReceivedSemiFilteredRequests();
    /// The saved friendships whose invite reward is not paid.
    std::vector<std::shared_ptr<FriendConnection>> UnclaimedFriends();
    UserList NewFriends();
    UserList RequestsAndNewFriends();
    bool ShouldShowRewards() { return !RequestsAndNewFriends().empty(); }
    bool ShouldShowFriendList() { return !ReceivedRequests().empty(); }
    bool HasNewFriends() { return !NewFriends().empty(); }
    /// Null without an id.
    std::shared_ptr<UserData> GetUserData(std::string_view id, std::string_view fbId) const;
    bool IsAFriendOfMine(std::string_view userId) const;

    /// Confirms a request received, or invites a stranger; anyone else is left alone, and `onUpdated` not called.
    void AddFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated);
    /// Removes a friend, cancels a request sent, or rejects one received.
    void RemoveFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated);
    void ConfirmInvites(const UserList& users, IUserDatasUpdated* onUpdated);

    /// The friendships made by a social-event invite since the event began.
    int GetSocialEventNewFriendCount(DateTime eventStart) const;

    bool HasBot();
    std::shared_ptr<UserData> GetBot();
    bool HasBotAsFriend() const;
    bool CheckIfBotCanBeAdded(const UserData& user) const;
    bool ForceShowBot(int settingsIndex) const;
    bool ShouldShowBotInvite();
    /// Marks the offers of the bot that are due as shown.
    void UpdateBotInviteSettingStatus();

    /// For the debug panel: from now on the relationships are made-up friends.
    void AddRandomDebugFriend();

private:
    UserList OfRelationship(UserRelationshipStatus relationship);
    int TotalSpins() const;

    Inject<TlFriendProvider> _provider;
    Inject<Library> _library;
    Inject<BotInviteSettings> _botInviteSettings;
    Inject<FriendDataUpdater> _friendDataUpdater;
    Inject<Random> _random;
    bool _overrideFriends = false;
    std::optional<UserList> _fakeDebugFriends;
};
