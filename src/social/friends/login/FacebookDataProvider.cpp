/*
 * Carries a Facebook login from the request to connect into the player's profile, and sends
 * invites, gifts, feed posts and app events. FbConnect prepares the SDK, FbInitCallback logs in
 * when needed, and FbLoginAllDone lets AccountSwitchService decide whether SetFbUserData may run
 * at once. SetFbUserData announces the login and asks for the player and the friends; each good
 * answer sets a flag, and TryUpload sends the friend list once both are set. When the login
 * finishes before the profile is loaded, _needToSetFb marks that the id must still be written.
 */
#include "social/friends/login/FacebookDataProvider.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "net/attribution/SonderService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "platform/login/IFacebookLogin.h"
#include "platform/share/IMessengerShare.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/signals/UserSignals.h"
#include "social/friends/invites/InviteRecords.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/AccountSwitchService.h"
#include "social/friends/login/LoginSignals.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(FacebookDataProvider, INetworkLogin);
REGISTER_SERVICE(FacebookDataProviderSettings);

namespace {

// The limit passed with invites and with gifts.
constexpr int MaxRecipients = 15;

std::string TextOf(const Json& result, std::string_view key) {
    return result[key].TryString();
}

} // namespace

void FacebookDataProvider::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, &FacebookDataProvider::OnAppPausing);
    // A login may finish before the profile is loaded; its id is written at this point.
    _signal->Subscribe<LoadCompletedSignal>(this, [this] { TrySetMissedFbData(); });
    _signal->Subscribe<UserLoggedOutSignal>(this, [this] {
        // The next login must not upload the friends of this one.
        _friendList.reset();
        _userDataUpdated = _friendsListUpdated = false;
    });
}

// Tells whether the player's data is loaded, not whether the SDK is ready.
bool FacebookDataProvider::IsInitialized() const {
    return GetPlayerInfo() != nullptr;
}

bool FacebookDataProvider::HasFb() const {
    return _facebook->IsLoggedIn();
}

// Looked up anew on each call, since an account switch can put another profile in place. Null
// until there is a profile with user data, so callbacks that come later must test it again.
std::shared_ptr<MeUserData> FacebookDataProvider::GetPlayerInfo() const {
    const auto profile = _library->Get<ProfileData>();
    return profile ? profile->UserData : nullptr;
}

void FacebookDataProvider::OnAppPausing(const ApplicationPausingSignal& signal) {
    if (signal.Pausing)
        return;
    if (_facebook->IsInitialized()) {
        _facebook->ActivateApp();
        return;
    }
    // Reached only while the SDK is not initialized. A missed id is written first, so that the
    // test below sees it and connects again for a player who had logged in.
    TrySetMissedFbData();
    if (const auto me = GetPlayerInfo(); me && !me->FbId.empty())
        FbConnect(UiBlueprintType::None);
}

void FacebookDataProvider::MarkBonus(MeUserData& me) const {
    // A player who was never offered the bonus does not get it for logging in.
    if (!me.ElegibleForLoginBonus)
        me.RecievedLoginBonus = true;
}

void FacebookDataProvider::TrySetMissedFbData() {
    const auto me = GetPlayerInfo();
    // The flag stays set while there is no profile, so a call that comes too early loses nothing.
    // Once the id is written, further calls do nothing until another login sets the flag.
    if (!_needToSetFb || !me)
        return;
    _needToSetFb = false;
    me->FbId = _facebook->CurrentUserId();
    MarkBonus(*me);
}

void FacebookDataProvider::FbConnect(UiBlueprintType from) {
    // Kept in a field because the SDK and the login may answer later, when another popup may be
    // open. FbLoginCallback names it in the registration event.
    _connectingFrom = from == UiBlueprintType::None ? _popups->CurrentPopup() : from;
    if (_facebook->IsInitialized())
        FbInitCallback();
    else
        _facebook->Init([this] { FbInitCallback(); });
}

void FacebookDataProvider::FbInitCallback() {
    _facebook->ActivateApp();
    // A session that is already there needs no dialog, so neither the start nor the completion of
    // a login is reported.
    if (_facebook->IsLoggedIn()) {
        FbLoginAllDone();
        return;
    }
    _events->Enqueue("facebook-login-started");
    _facebook->LogInWithReadPermissions({"email", "user_friends", "gaming_user_picture", "gaming_profile"},
                                        [this](const FacebookLoginResult& result) { FbLoginCallback(result); });
}

// An error is reported with its own text, and a missing session without an error as "cancelled".
// Both end in FbLoginFailed and leave the profile untouched.
void FacebookDataProvider::FbLoginCallback(const FacebookLoginResult& result) {
    const bool loggedIn = _facebook->IsLoggedIn();
    // The raw result holds the access token, which never goes into telemetry: only whether there was one.
    _events->Enqueue("facebook-login-completed", Json::Object({{"status", !result.Error.empty() ? result.Error
                                                                          : loggedIn            ? "success"
                                                                                                : "cancelled"},
                                                               {"fbid", _facebook->CurrentUserId()},
                                                               {"result", result.RawResult.empty() ? "" : "received"}})
                                                     .ToText());
    if (!result.Error.empty() || !loggedIn) {
        FbLoginFailed.Invoke();
        return;
    }
    if (_connectingFrom != UiBlueprintType::None)
        LogAppEvent("fb_mobile_complete_registration", "fb_registration_method", ToString(_connectingFrom));
    FbLoginAllDone();
}

// True from CheckAccount means that the server has been asked and AccountSwitchService goes on
// from its answer. Calling SetFbUserData here as well would put the new id into the device's
// profile before the player has chosen between the accounts.
void FacebookDataProvider::FbLoginAllDone() {
    if (!_accounts->CheckAccount(_facebook->CurrentUserId()))
        SetFbUserData();
}

void FacebookDataProvider::SetFbUserData() {
    if (const auto me = GetPlayerInfo()) {
        me->FbId = _facebook->CurrentUserId();
        MarkBonus(*me);
    } else {
        // TrySetMissedFbData catches up once a profile is there; the login is announced below
        // without waiting for it.
        _needToSetFb = true;
    }
    TriggerLoginDone();
    ChangeUserInfo();
}

void FacebookDataProvider::TriggerLoginDone() {
    FbLoginDone.Invoke();
    _signal->Fire<LoggedInGameSignal>();
    _attribution->Log("facebook_login");
}

// The two answers may come in either order, and one may fail without the other, so each has its
// own flag.
void FacebookDataProvider::ChangeUserInfo() {
    _facebook->GraphGet(UserFields, [this](const FacebookGraphResult& result) { UserCallback(result); });
    _facebook->GraphGet(FriendFields, [this](const FacebookGraphResult& result) { FriendCallback(result); });
}

void FacebookDataProvider::UserCallback(const FacebookGraphResult& result) {
    const auto me = GetPlayerInfo();
    if (!result.Error.empty() || !result.Result || !me)
        return;
    const Json& answer = *result.Result;
    me->FbId = _facebook->CurrentUserId();
    me->FbFirstName = TextOf(answer, "first_name");
    me->FbLastName = TextOf(answer, "last_name");
    me->Email = TextOf(answer, "email");
    // Only a placeholder name is replaced. With the first name "Ann", the default name or the
    // localized "Player" becomes "Ann", while a name such as "Zed" stays.
    if (me->CustomName == UserData::DefaultName || me->CustomName == Localization::Instance().GetValue("Player"))
        me->CustomName = me->FbFirstName;
    // Set before TryUpload, which would otherwise not count this answer.
    _userDataUpdated = true;
    _dataLoader->Save(true);
    TryUpload();
    _signal->Fire<UserDataUpdatedSignal>();
}

void FacebookDataProvider::FriendCallback(const FacebookGraphResult& result) {
    if (!result.Error.empty() || !result.Result || !(*result.Result)["data"].IsArray())
        return;
    // Built apart and put in place whole, so friends missing from the new answer also leave the
    // list. A failed answer has returned above and keeps the earlier list.
    std::map<std::string, std::shared_ptr<FbUserData>> friends;
    for (const Json& entry : (*result.Result)["data"].Items()) {
        const std::string name = TextOf(entry, "name");
        if (name.empty())
            continue;
        auto user = std::make_shared<FbUserData>(TextOf(entry, "id"));
        // The whole name goes into the first-name field, which is why the upload has no last name
        // for a friend.
        user->FbFirstName = name;
        // The cast does not move anything yet: the pointer moves in the assignment, after the key
        // has been read through it. A repeated id keeps the later entry.
        friends[user->FbId] = std::move(user);
    }
    _friendList = std::move(friends);
    _friendsListUpdated = true;
    TryUpload();
}

// The upload names both the player and the friends, so it needs both answers. After a fresh login
// the second one starts it; if either failed, nothing is sent.
void FacebookDataProvider::TryUpload() {
    if (const auto me = GetPlayerInfo(); me && _userDataUpdated && _friendsListUpdated)
        UploadFriendList(*me);
}

void FacebookDataProvider::UploadFriendList(const MeUserData& me) {
    // Without friends the body stays an empty array; with friends it becomes an object that holds
    // the player's names and the list.
    Json body = Json::Array();
    if (_friendList && !_friendList->empty()) {
        Json friends = Json::Array();
        for (const auto& [id, user] : *_friendList)
            friends.Add(Json::Object({{"Name", user->FbFirstName}, {"LastName", Json()}, {"FbId", id}}));
        body = Json::Object({{"Name", me.FbFirstName}, {"LastName", me.FbLastName}, {"Friends", std::move(friends)}});
    }
    _server->Send(Api::UploadFriendsAddress,
                  UploadTextRequest(body.ToText()).OnRequestCompleted(this, &FacebookDataProvider::OnFriendsUploaded));
}

void FacebookDataProvider::OnFriendsUploaded() {
    // Asked for only after the upload has succeeded, so that the server already has the new list.
    // The sync time below is likewise not set by a failed upload.
    _friends->UpdateFriendsListFromServer();
    if (const auto me = GetPlayerInfo())
        me->LastFriendSync = ServerTime::Now();
}

void FacebookDataProvider::FbLogout() {
    _facebook->LogOut();
    // This also reaches the subscription made in Initialize, which drops the friend list and both
    // flags.
    _signal->Fire<UserLoggedOutSignal>();
}

// The player is matched by user id, friends by their Facebook id, the key of the map. Null when
// neither matches or no list has come yet.
std::shared_ptr<UserData> FacebookDataProvider::GetUserData(const std::string& id) const {
    if (const auto me = GetPlayerInfo(); me && me->UserId() == id)
        return me;
    if (!_friendList)
        return nullptr;
    const auto found = _friendList->find(id);
    return found == _friendList->end() ? nullptr : found->second;
}

// The player comes first, if asked for and loaded. Friends follow in the map's order, which
// compares ids as text: "10" comes before "9".
std::vector<std::shared_ptr<UserData>> FacebookDataProvider::AllFriends(bool includeMe) const {
    std::vector<std::shared_ptr<UserData>> all;
    if (const auto me = GetPlayerInfo(); includeMe && me)
        all.push_back(me);
    if (_friendList)
        for (const auto& [id, user] : *_friendList)
            all.push_back(user);
    return all;
}

void FacebookDataProvider::InviteFriends(std::function<void(bool)> callback) {
    if (_messenger->CanShow()) {
        _share->ShareFbMessenger({SocialType::InviteFriend, Localize("FbInviteMessage")});
        return;
    }
    if (!_facebook->IsLoggedIn()) {
        FbConnect(UiBlueprintType::None);
        return;
    }
    // Held until OnInvitesSent takes it, because the request dialog answers later.
    _inviteCallback = std::move(callback);
    _facebook->AppRequest(Localize("FbInviteMessage"), {}, MaxRecipients, Localize("FbInviteTitle"),
                          [this](const FacebookAppRequestResult& result) { OnInvitesSent(result); });
}

void FacebookDataProvider::OnInvitesSent(const FacebookAppRequestResult& result) {
    // Without recipients nothing was sent, even if the dialog was not cancelled.
    const bool sent = !result.Cancelled && !result.To.empty();
    std::string to;
    // Each id is followed by a bar, the last one too: "12" and "34" give "12|34|".
    if (sent)
        for (const std::string& id : result.To)
            to += id + "|";
    const Json record = Json::Object({{"Result", result.Cancelled ? "cancelled" : "invited"},
                                      {"To", to},
                                      {"Error", result.Error},
                                      {"RawResult", result.RawResult}});
    _events->Enqueue("invited-by-facebook", Json(record.ToText()));
    // Taken out of the field before it is called, so that a callback which starts another invite
    // does not have its new callback wiped.
    auto callback = std::exchange(_inviteCallback, {});
    if (!sent) {
        if (callback)
            callback(false);
        return;
    }
    InviteFriendsInfo info;
    if (const auto me = GetPlayerInfo())
        info.FbId = me->FbId;
    info.Reason = _eventService->IsEventActive(TlEventType::SocialEvent) ? UserInviteReason::SocialEventInvite
                                                                         : UserInviteReason::NoReason;
    for (const std::string& id : result.To)
        info.Invites.push_back({id});
    // The server's answer is not waited for: the signal, the app event and the callback follow at
    // once and tell of the sent invites, not of the server's result.
    _server->Send(Api::FacebookFriendsInviteAddress, UploadTextRequest(ToJson(info).ToText()));
    _signal->Fire<InviteFriendsSuccessSignal>();
    LogAppEvent("fb_mobile_add_to_cart", "fb_content_type", "friend_invited");
    if (callback)
        callback(true);
}

void FacebookDataProvider::SendGiftRequest(const std::vector<std::string>& fbIds) {
    const auto me = GetPlayerInfo();
    // Without a profile the message is built with an empty name. The result of the dialog is not
    // followed up.
    _facebook->AppRequest(Localize("SentYouAGift", me ? me->FbFirstName : std::string()), fbIds, MaxRecipients,
                          Localize("FbGiftDialogTitle"), {});
}

void FacebookDataProvider::ShareFeed(const std::string& link, const std::string& description,
                                     const std::string& picture,
                                     std::function<void(const FacebookShareResult&)> callback) {
    _facebook->FeedShare({.Link = link,
                          .LinkName = "Scenova",
                          .Caption = _settings->FeedCaption,
                          .Description = description,
                          .Picture = picture},
                         std::move(callback));
}

// Energy is returned as set, while coins pass through the adjustment service, so their number may
// differ from the setting. Other currencies have no login bonus.
int64_t FacebookDataProvider::GetLoginBonusRewards(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Energy: return _settings->EnergyReward;
    case CurrencyType::Coins: return _adjustment->ReduceCoinAmount(_settings->CoinsReward);
    default: return 0;
    }
}

// Without a login the event is dropped, not kept for later, so callers that mark an event as
// reported must test the login first.
void FacebookDataProvider::LogAppEvent(const char* name, const char* parameter, const std::string& value) {
    if (_facebook->IsLoggedIn())
        _facebook->LogAppEvent(name, {{parameter, value}});
}

void FacebookDataProvider::LogLifeTimeRaidEvent() {
    const auto stats = _library->Get<GameStats>();
    // Tests the login before the flag is set, so that a player who reaches the count while logged
    // out is still reported on a later call. With 4 raids nothing happens; at 5 or more the event
    // goes out once, and then the flag stops it.
    if (!_facebook->IsLoggedIn() || !stats || stats->TotalRaids < 5 || stats->RaidCountReached)
        return;
    stats->RaidCountReached = true;
    LogAppEvent("fb_mobile_add_to_wishlist", "fb_content_type", "raided_5");
}

void FacebookDataProvider::LogLifeTimeAttackEvent() {
    const auto stats = _library->Get<GameStats>();
    // Works as the raid event does, with its own flag and a limit of 10: 9 attacks report nothing,
    // and 12 still report if no earlier call did.
    if (!_facebook->IsLoggedIn() || !stats || stats->TotalAttacks < 10 || stats->AttackCountReached)
        return;
    stats->AttackCountReached = true;
    LogAppEvent("fb_mobile_search", "fb_content_type", "attack_10");
}

// Logs the same name and value as a sent invite in OnInvitesSent, so the two cannot be told apart
// in the app events.
void FacebookDataProvider::LogAddFriendEvent() {
    LogAppEvent("fb_mobile_add_to_cart", "fb_content_type", "friend_invited");
}
