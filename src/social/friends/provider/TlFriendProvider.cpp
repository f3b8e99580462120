/*
 * Carries out the friend operations against the server and keeps the library's `FriendList` in
 * step with the answers. The five operations on one player go through `Update`, which checks the
 * relationship, sends the request, and on success changes the record; `ConfirmInvites` does the
 * like for many in one request. Both report to the caller first and then to this provider's own
 * `OnUserDataUpdated`, which edits the list and refreshes the rewards. A full reload of the list
 * goes through `OnFriendsList` instead and replaces all entries at once.
 */
#include "social/friends/provider/TlFriendProvider.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/di/SignalBus.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/IServer.h"
#include "net/requests/Replies.h"
#include "social/friends/social/FriendDataUpdater.h"
#include "social/friends/social/SocialService.h"

REGISTER_SERVICE(TlFriendProvider);

namespace {

/// A listener is not called once it has ended.
template <class Listener>
struct Heard {
    // May be null, in which case a call does nothing.
    Listener* Target = nullptr;
    Lifetime Alive;
    // True when the target is also an `Owner`, whose end can be noticed. For another listener
    // there is nothing to ask, so whoever passes it has to keep it alive until the answer has
    // come.
    bool Watched = false;

    explicit Heard(Listener* target) : Target(target) {
        // The cast is made at construction, while the target is surely there. The request
        // callbacks hold copies of this object and test `Alive` only when the answer arrives.
        if (const auto* owner = dynamic_cast<const Owner*>(target)) {
            Alive = Lifetime(owner);
            Watched = true;
        }
    }

    template <class... Args>
    void operator()(const Args&... args) const {
        if (Target && (!Watched || Alive.IsAlive()))
            Target->OnUserDataUpdated(args...);
    }
};

// The request names only the other player.
Json OtherIdBody(const UserData& user) {
    return Json::Object({{"OtherId", user.UserId()}});
}

/// Takes the answer's id, Facebook id and name, each unless it is blank, its tickets, experience and badge, and, for an
/// invitation to a player who had asked first, the friendship that the server made of it at once.
void TakeAnswer(UserData& subject, const UserData& answer) {
    // An answer without an id changes nothing at all, not even the tickets or the experience.
    if (answer.UserId().empty())
        return;
    subject.SetUserId(answer.UserId());
    if (const std::string fbId(Trim(answer.FbId)); !fbId.empty())
        subject.FbId = fbId;
    if (const std::string name(Trim(answer.Name())); !name.empty())
        subject.SetName(name);
    // These are taken as they come, so a zero in the answer replaces a higher value in the record.
    subject.Tickets = answer.Tickets;
    subject.VipExperience = answer.VipExperience;
    subject.PlayerExperience = answer.PlayerExperience;
    subject.AvatarBadgeId = answer.AvatarBadgeId;
    // The caller must have set the new relationship before this test. An invitation has just made
    // it `RequestSent`; if the answer says `Friend`, the record moves on to that. Any other
    // relationship in the answer is ignored.
    if (subject.Relationship == UserRelationshipStatus::RequestSent &&
        answer.Relationship == UserRelationshipStatus::Friend)
        subject.Relationship = UserRelationshipStatus::Friend;
}

} // namespace

void TlFriendProvider::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, &TlFriendProvider::OnLoadCompleted);
}

UserList TlFriendProvider::AllFriends() const {
    const auto list = _library->Get<FriendList>();
    if (!list)
        return {};
    // This edits the list in the library, not a copy. Dropping the null entries also lets
    // `GetUserData` read ids from what is returned without a check.
    std::erase_if(list->Friends, [](const auto& user) { return !user || user->InviteType == UserInviteType::Bot; });
    // The caller gets its own list, but the entries are shared: a change to a player's record is
    // seen by all who hold it, while adding to or removing from the returned list leaves the live
    // one as it is.
    return list->Friends;
}

std::shared_ptr<UserData> TlFriendProvider::GetUserData(std::string_view id, std::string_view fbId) const {
    const UserList friends = AllFriends();
    if (!fbId.empty()) {
        // A Facebook id that matches nobody is no final answer; the search by user id below still
        // follows.
        const auto byFacebook = std::ranges::find(friends, fbId, [](const auto& user) { return user->FbId; });
        if (byFacebook != friends.end())
            return *byFacebook;
    }
    const auto byId = std::ranges::find(friends, id, [](const auto& user) { return user->UserId(); });
    return byId == friends.end() ? nullptr : *byId;
}

void TlFriendProvider::InviteFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated) {
    // The two relationships are the one required before sending and the one set on success. Here a
    // `Stranger` becomes `RequestSent`; the other operations differ only in this pair and in the
    // address.
    Update(user, UserRelationshipStatus::Stranger, UserRelationshipStatus::RequestSent, Api::SendCodeInviteAddress,
           onUpdated);
}

void TlFriendProvider::CancelInvite(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated) {
    Update(user, UserRelationshipStatus::RequestSent, UserRelationshipStatus::Stranger, Api::CancelCodeInviteAddress,
           onUpdated);
}

void TlFriendProvider::ConfirmInvite(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated) {
    Update(user, UserRelationshipStatus::RequestReceived, UserRelationshipStatus::Friend, Api::AcceptCodeInviteAddress,
           onUpdated);
}

void TlFriendProvider::RejectInvite(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated) {
    Update(user, UserRelationshipStatus::RequestReceived, UserRelationshipStatus::Stranger,
           Api::RejectCodeInviteAddress, onUpdated);
}

void TlFriendProvider::RemoveFriend(const std::shared_ptr<UserData>& user, IUserDataUpdated* onUpdated) {
    Update(user, UserRelationshipStatus::Friend, UserRelationshipStatus::Stranger, Api::RemoveFriendsAddress,
           onUpdated);
}

void TlFriendProvider::Update(const std::shared_ptr<UserData>& user, UserRelationshipStatus expected,
                              UserRelationshipStatus resulting, const RequestAddress& address,
                              IUserDataUpdated* onUpdated) {
    // Two listeners hear the outcome: the one who asked, and this provider, whose
    // `OnUserDataUpdated` moves the result into the list.
    const Heard<IUserDataUpdated> caller(onUpdated), provider(this);
    const auto empty = std::make_shared<UserData>(UserData::Empty);
    if (!user)
        return caller(empty, false);
    // The entry in the list is preferred to the object passed in, which may be another copy with
    // an older relationship. If the list has the player as `Friend` and the argument says
    // `Stranger`, an invitation is refused here without a request.
    const std::shared_ptr<UserData> known = GetUserData(user->UserId(), user->FbId);
    const std::shared_ptr<UserData> subject = known ? known : user;
    if (subject->Relationship != expected)
        return caller(empty, false);

    // A failed attempt may be sent again and then succeed; the caller hears only the first outcome.
    const auto told = std::make_shared<bool>(false);
    // Nothing is changed while the request is under way; the relationship moves only when a
    // successful answer arrives. The callbacks hold `subject`, so the record lives until then even
    // if the list drops it.
    _server->Send(address, UploadRequest<UpdateFriendRequestResult>(OtherIdBody(*subject).ToText())
                               .OnRequestCompleted(this,
                                                   [subject, resulting, caller, provider, empty,
                                                    told](const UpdateFriendRequestResult& answer) {
                                                       // `exchange` returns the old value and sets the flag
                                                       // in one step. If an error came first, the flag is
                                                       // already true: a later success still updates the
                                                       // record and the list, but the caller is not called
                                                       // again.
                                                       const bool first = !std::exchange(*told, true);
                                                       if (!answer.Success) {
                                                           if (first)
                                                               caller(empty, false);
                                                           return provider(empty, false);
                                                       }
                                                       // Must come before `TakeAnswer`, which looks for
                                                       // `RequestSent` to see whether an invitation became
                                                       // a friendship at once.
                                                       subject->Relationship = resulting;
                                                       TakeAnswer(*subject, *answer.User);
                                                       // The caller is told before the list is changed.
                                                       // After a first invitation the player is not yet in
                                                       // `AllFriends` during this call; the provider's turn
                                                       // comes next.
                                                       if (first)
                                                           caller(subject, true);
                                                       provider(subject, true);
                                                   })
                               .OnRequestError(this, [caller, empty, told](const RequestError&) {
                                   if (!std::exchange(*told, true))
                                       caller(empty, false);
                               }));
}

void TlFriendProvider::ConfirmInvites(const UserList& users, IUserDatasUpdated* onUpdated) {
    const Heard<IUserDatasUpdated> caller(onUpdated), provider(this);
    UserList waiting;
    Json body = Json::Array();
    for (const auto& user : users) {
        if (!user)
            continue;
        // As in `Update`, the relationship in the list decides, not the one in the object passed
        // in. Players who are not waiting are left out without a report.
        const std::shared_ptr<UserData> known = GetUserData(user->UserId(), user->FbId);
        if ((known ? known : user)->Relationship != UserRelationshipStatus::RequestReceived)
            continue;
        waiting.push_back(user);
        body.Add(OtherIdBody(*user));
    }
    // Kept to compare with the number of players in the answer.
    const size_t sent = waiting.size();
    // Shared by both callbacks, so that whichever runs first uses up the caller's one report.
    const auto told = std::make_shared<bool>(false);
    _server->Send(Api::AcceptAllCodeInviteAddress,
                  UploadRequest<UpdateFriendsRequestResult>(body.ToText())
                      .OnRequestCompleted(this,
                                          [caller, provider, sent, told](const UpdateFriendsRequestResult& answer) {
                                              const bool first = !std::exchange(*told, true);
                                              if (!answer.Success) {
                                                  if (first)
                                                      caller(UserList{}, false);
                                                  return provider(UserList{}, false);
                                              }
                                              // A partial answer is still used. With three sent
                                              // and two returned, `complete` is false, yet both
                                              // returned players become friends and are handed on.
                                              bool complete = answer.Users.size() == sent;
                                              for (const auto& user : answer.Users) {
                                                  user->Relationship = UserRelationshipStatus::Friend;
                                                  // A record without an id stays in the list that the
                                                  // caller gets but makes the result incomplete. The
                                                  // provider skips it, because `OnUserDataUpdated`
                                                  // ignores an empty id.
                                                  if (user->UserId().empty()) {
                                                      Log::Error("One of the users fetched failed to deserialize "
                                                                 "properly!");
                                                      complete = false;
                                                  }
                                              }
                                              if (first)
                                                  caller(answer.Users, complete);
                                              provider(answer.Users, complete);
                                          })
                      .OnRequestError(this, [caller, told](const RequestError&) {
                          if (!std::exchange(*told, true))
                              caller(UserList{}, false);
                      }));
}

// The success flag is not read; a missing player or an empty id is what marks an outcome with
// nothing to store.
void TlFriendProvider::OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool) {
    if (!user || user->UserId().empty())
        return;
    UserList& friends = LiveList().Friends;
    // The old entry is removed by id and the new record added at the end, so a player is not
    // listed twice and moves to the last place. For a `Stranger` only the removal happens, which
    // is how a rejected, cancelled or ended friendship leaves the list.
    if (const auto same = std::ranges::find(friends, user->UserId(), [](const auto& entry) { return entry->UserId(); });
        same != friends.end())
        friends.erase(same);
    if (user->Relationship != UserRelationshipStatus::Stranger)
        friends.push_back(user);
    // Follows the change to the list, so the updater runs when the new entry is already there.
    _friendDataUpdater->RefreshRewards();
}

void TlFriendProvider::OnUserDataUpdated(const UserList& users, bool) {
    // Each player is applied singly, so the rewards are refreshed once for each one that has an
    // id.
    for (const auto& user : users)
        OnUserDataUpdated(user, true);
}

void TlFriendProvider::UpdateFriendsListFromServer() {
    _server->Send(Api::GetFriendsAddress,
                  DownloadObjectRequest<RequestResult>().OnRequestCompleted(this, &TlFriendProvider::OnFriendsList));
}

void TlFriendProvider::OnFriendsList(const RequestResult& answer) {
    // A refusal keeps the list that the game has, rather than losing every friend until the next full load.
    if (!answer.Success) {
        Log::Error("The server did not give the friend list: {}", answer.Message);
        return;
    }
    FriendList list;
    list.ReadJson(answer.Data);
    // The new entries are new objects. An operation still under way keeps its older record, and
    // when it succeeds `OnUserDataUpdated` puts that record in place of the new entry with the
    // same id.
    LiveList().Friends = std::move(list.Friends);
    _friendDataUpdater->RefreshRewards();
    _dataLoader->Sync(SyncType::Small, true);
}

void TlFriendProvider::OnLoadCompleted(const LoadCompletedSignal& signal) {
    // Data from the cache starts neither the rewards nor the count; those wait for a load of
    // another type.
    if (signal.Type == LoadingType::Cache)
        return;
    _friendDataUpdater->RefreshRewards();
    RefreshFriendCount();
}

void TlFriendProvider::RefreshFriendCount() {
    const auto stats = _library->Get<GameStats>();
    if (!stats)
        return;
    // Stores the new count and yields the old one. A value of -1 means that no count was stored
    // before, so the first count is kept without an event; after that each call logs one, even if
    // the number is the same.
    const int before = std::exchange(stats->TotalFriends, static_cast<int>(_social->Friends().size()));
    if (before != -1)
        _attribution->Log("have_friends");
}

FriendList& TlFriendProvider::LiveList() {
    const auto box = _library->GetBox<FriendList>();
    // Filling the empty box puts the new list in the library, so later readers find the same
    // object that this reference points to.
    if (!box->Value())
        box->SetValue(std::make_shared<FriendList>());
    return *box->Value();
}
