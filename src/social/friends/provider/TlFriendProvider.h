#pragma once

#include "data/profile/FriendRecords.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <string_view>

class DataLoader;
class FriendDataUpdater;
class IServer;
class Library;
class SignalBus;
class SocialService;
class SonderTelemetryService;
struct FriendList;
struct LoadCompletedSignal;
class RequestAddress;
struct RequestResult;

/// The player's friends and friend requests as the server keeps them. It sends the friend-code operations, applies
/// each answer to the list, and then has the saved friendships brought up to date. Callers reach it through
/// `SocialService`.
class TlFriendProvider final : public Owner, public IInitializable, public IUserDataUpdated, public IUserDatasUpdated {
public:
    void Initialize() override;

    /// The live list's entries. An entry of the bot friend is dropped from the list at every read.
    UserList AllFriends() const;
    /// By Facebook id when one is given, else, or failing that, by user id. Null when none matches.
    std::shared_ptr<UserData> GetUserData(std::string_view id, std::string_view fbId) const;

    // Each needs the player in one relationship, and otherwise answers `UserData::Empty` and false at once.
    void InviteFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated);
    void CancelInvite(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated);
    void ConfirmInvite(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated);
    void RejectInvite(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated);
    void RemoveFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated);
    /// Accepts those who still wait for an answer, in one request.
    void ConfirmInvites(const UserList& users, IUserDatasUpdated* onUpdated);

    void UpdateFriendsListFromServer();
    /// Counts the friends into `GameStats::TotalFriends`, and reports the count once there was one before.
    void RefreshFriendCount();

    void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) override;
    void OnUserDataUpdated(const UserList& users, bool success) override;

private:
    void Update(const std::shared_ptr<UserData>& user, UserRelationshipStatus expected,
                UserRelationshipStatus resulting, const RequestAddress& address, IUserDataUpdated* onUpdated);
    void OnLoadCompleted(const LoadCompletedSignal& signal);
    void OnFriendsList(const RequestResult& answer);
    /// The list in the library, made when there is none yet.
    FriendList& LiveList();

    Inject<IServer> _server;
    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<FriendDataUpdater> _friendDataUpdater;
    Inject<SocialService> _social;
    Inject<DataLoader> _dataLoader;
    Inject<SonderTelemetryService> _attribution;
};
