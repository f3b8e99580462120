/*
 * Keeps the cached team in step with what the hub reports and passes each change on as signals and
 * banners. A status update enters at one switch, which marks whether it concerns the player and
 * hands it to a handler; most changes to a member are then made through FindMember on the cached
 * list. Local state is generally changed before the signal that announces it, so listeners read
 * the new values. Team-event updates take the same course through the bingo progress, and the
 * badge texts are worked out from the resulting cache on request.
 */
#include "core/extensions/NumberExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "net/hub/ConnectionService.h"
#include "net/signals/EventMilestoneReachedSignal.h"
#include "net/signals/TeamHubSignals.h"
#include "net/signals/UserStatusChangedReceivedSignal.h"
#include "net/telemetry/EventQueue.h"
#include "shell/signals/UserSignals.h"
#include "social/teams/ITeamBanners.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/dm/DirectMessageService.h"

#include "data/records/BingoEventRecords.h"
#include "social/teams/bingo/BingoEventService.h"
#include <algorithm>

// Members coming and going, joining, leaving and changing roles, as the hub tells of them; the player's own figures
// and team-event points for the others; and the badges of the teams buttons.

const std::vector<std::string> TeamsService::SetCompletionTranslations = {
    "has completed the collection", "hat die Sammlung vervollständigt", "ha completado la colección",
    "a complété la collection",     "ha completato la raccolta",        "concluiu a coleção"};

TeamMemberData* TeamsService::FindMember(const std::string& userId) const {
    // The pointer leads into the cached list itself, so writes through it change the team even
    // though this method is const. Use it at once and do not store it: a change to the list can
    // leave it dangling. No cache, no team and an unknown id all give null.
    const auto cache = Cache();
    if (!cache || !cache->MyTeamData)
        return nullptr;
    auto& members = *cache->MyTeamData->Members;
    const auto found = std::ranges::find(members, userId, [](const TeamMemberData& m) { return m.UserData->UserId(); });
    return found == members.end() ? nullptr : &*found;
}

TeamMemberData TeamsService::NewMember(const UserStatusChangedRequest& status, TeamMemberRole role) const {
    // Built from the update alone, without touching the cached list. Online status is not set
    // here; for a member who has joined, MemberJoinedTeam sets it a frame later.
    TeamMemberData member;
    member.UserData =
        std::make_shared<UserData>(status.UserId, status.Name, status.FbId, status.Experience, status.PlayerExperience);
    member.UserData->AvatarBadgeId = status.AvatarId;
    member.UserData->Tickets = static_cast<int>(status.Tickets);
    member.Donations = static_cast<int>(status.Donations);
    member.Tickets = static_cast<int>(status.Tickets);
    member.Role = role;
    return member;
}

void TeamsService::UserStatusChanged(const UserStatusChangedReceivedSignal& signal) {
    const UserStatusChangedRequest& status = signal.UserStatus;
    _eventQueue->Enqueue("team_user_status_changed", status.ToString());
    Log::Info("UserStatusChanged::{0} ({1}/{2}/{3} exp:{4})", ToString(status.Event), status.Name, status.UserId,
              status.FbId, status.Experience);
    // The same update means different things for the player and for a teammate, so the handlers
    // get this flag instead of comparing ids again.
    const bool player = status.UserId == MyUserId();
    switch (status.Event) {
    case StatusChange::LoggedOn: return MemberLoggedOn(status, player);
    case StatusChange::LoggedOff: return MemberLoggedOff(status, player);
    case StatusChange::JoinedTeam: return MemberJoinedTeam(status, player);
    case StatusChange::LeftTeam: return MemberLeftTeam(status, player);
    case StatusChange::WantsToJoinTeam:
        // A request to join is just announced here; the cached list is left as it is. The banner
        // is for the others, not for the applicant.
        _signal->Fire(TeamMemberAddedSignal{NewMember(status, TeamMemberRole::WantsToJoin)});
        if (!player)
            _banners->ShowTeamMemberRequestingJoin(status.Name);
        return;
    case StatusChange::DeletedJoinRequest: _signal->Fire(TeamMemberJoinRequestDeniedSignal{status.UserId}); return;
    case StatusChange::AdminRightsGranted:
        // The role is changed whoever it belongs to, while the banner appears just for the player
        // whose rights changed.
        RoleChanged(status.UserId, TeamMemberRole::Admin);
        if (player)
            _banners->ShowAdminRightsGranted();
        return;
    case StatusChange::AdminRightsRemoved:
        RoleChanged(status.UserId, TeamMemberRole::Member);
        if (player)
            _banners->ShowAdminRightsRemoved();
        return;
    case StatusChange::OwnerRightsGranted:
        RoleChanged(status.UserId, TeamMemberRole::Owner);
        if (player)
            _banners->ShowOwnerRightsGranted();
        return;
    default: return;
    }
}

void TeamsService::MemberLoggedOn(const UserStatusChangedRequest& status, bool player) {
    // The player's own logon needs no banner and no signal. Without a team, SetOnlineStatusLocally
    // finds no member and does nothing.
    if (player)
        return SetOnlineStatusLocally(status.UserId, true);
    const auto cache = Cache();
    if (!cache || !cache->MyTeamData)
        return;
    _banners->ShowTeamLogin(status.Name);
    SetOnlineStatusLocally(status.UserId, true);
    _signal->Fire(UserLogonStatusChangedSignal{true, status.UserId});
}

void TeamsService::MemberLoggedOff(const UserStatusChangedRequest& status, bool player) {
    // The player's own logoff is ignored, so it neither clears their online flag nor starts the
    // countdown to offline; the member rows show the player as online in any case.
    if (player)
        return;
    SetOnlineStatusLocally(status.UserId, false);
    _signal->Fire(UserLogonStatusChangedSignal{false, status.UserId});
}

void TeamsService::MemberJoinedTeam(const UserStatusChangedRequest& status, bool player) {
    // Serves as a check too: false means there is no cache or no team to work on, not that the
    // count stayed the same.
    if (!UpdateOnlineMemberCount())
        return;
    _signal->Fire<RefreshDirectMessagesSignal>();
    if (player) {
        // The update describes one member, so for the player's own join the whole team is
        // requested. The id is copied into the callback because status is a reference and may be
        // gone when the answer comes.
        GetTeamData(WeakCallback<bool, std::shared_ptr<TeamsData>>(
            this, [this, userId = status.UserId](bool success, std::shared_ptr<TeamsData> team) {
                OnMyTeamAnswer(userId, success, team);
            }));
        return;
    }
    // The teams screen adds the member to the list first.
    _async->DelayToNextFrame(this, [this, userId = status.UserId] { SetOnlineStatusLocally(userId, true); });
    // Fired in this frame, ahead of the online mark queued above. Marking at once would find no
    // such member, and the mark would be lost.
    _signal->Fire(TeamMemberAddedSignal{NewMember(status, TeamMemberRole::Member)});
    _banners->ShowTeamMemberJoined(status.Name);
}

void TeamsService::MemberLeftTeam(const UserStatusChangedRequest& status, bool player) {
    // Sent before the team check, so direct messages are refreshed even when no team is cached.
    _signal->Fire<RefreshDirectMessagesSignal>();
    if (!UpdateOnlineMemberCount())
        return;
    // Done before the removal is announced, while the member can still be found in the list.
    SetOnlineStatusLocally(status.UserId, false);
    if (player) {
        // Whether the player left or was removed, they hear it so.
        _banners->ShowKickedFromTeam();
        _signal->Fire<IHaveBeenKickedFromTeamSignal>();
    } else {
        // Looked up before TeamMemberRemovedSignal, since the search goes through the member list.
        // An id found nowhere gives a blank user rather than null.
        if (const auto member = GetUserDataById(status.UserId, false))
            _banners->ShowTeamMemberLeft(member->GetName());
        _signal->Fire(TeamMemberRemovedSignal{status.UserId});
    }
}

void TeamsService::RoleChanged(const std::string& userId, TeamMemberRole role) {
    // Changed before the signal, so listeners that ask IsOwner or IsAdmin again get the new
    // answer.
    SetRoleLocally(userId, role);
    _signal->Fire<TeamAdminRightsChanged>();
}

void TeamsService::OnMyTeamAnswer(const std::string& userId, bool success, const std::shared_ptr<TeamsData>& team) {
    // Recorded before the check, so failed answers are reported too. A team with an empty name is
    // reported with the same text as a missing one.
    _eventQueue->Enqueue(
        "my_team_data_request",
        Json::Object({{"Success", success}, {"TeamName", team && !team->Name.empty() ? team->Name : "teamData null"}}));
    if (!success || !team)
        return;
    // Once the team is the player's, or the waiting chests would stay waiting.
    UpdateMyTeam(team);
    _teamEvents->TryActivateEvents();
    // Outside the board game group this redeems the join reward, if it is still due, and opens the
    // intro popup.
    TryShowTeamJoinPopupFlow(true);
    _signal->Fire(UserJoinedTeamSignal{*team});
    // Works because UpdateMyTeam has run: FindMember searches the cached team, which before that
    // was not yet the new one.
    SetOnlineStatusLocally(userId, true);
    _signal->Fire(OnJoinedTeam{true});
}

void TeamsService::SetOnlineStatusLocally(const std::string& userId, bool online) {
    TeamMemberData* member = FindMember(userId);
    if (!member)
        return;
    member->Online = online;
    if (!online) {
        // The moment is set ahead instead of being now: with a GoingOfflineSeconds of 60, a logoff
        // at 1000 notes 1060. It is kept on the member and also in MembersGoneOfflineTimes.
        member->GoingOffline = ServerTime::Now().ToUnixTimestamp() + GoingOfflineSeconds;
        MembersGoneOfflineTimes.push_back(member->GoingOffline);
    }
    if (member->IsOnline() != online)
        UpdateOnlineMemberCount();
}

void TeamsService::SetRoleLocally(const std::string& userId, TeamMemberRole role) {
    if (TeamMemberData* member = FindMember(userId))
        member->Role = role;
}

bool TeamsService::UpdateOnlineMemberCount() {
    const auto cache = Cache();
    // The return value tells whether a team exists; callers use it to stop, so it must stay true
    // when the count has not changed.
    if (!cache || !cache->MyTeamData) {
        Log::Info("Null");
        return false;
    }
    const int count = GetOnlineMemberCount();
    TeamsData& team = *cache->MyTeamData;
    // An unchanged count fires no signal, which spares listeners a needless refresh.
    if (count == team.OnlineMembers)
        return true;
    // The stored number stays between 1 and 50: a count of 0 is kept as 1, and 55 as 50.
    // GetOnlineMemberCount itself returns the unclamped count.
    team.OnlineMembers = std::clamp(count, 1, 50);
    _signal->Fire<TeamOnlineCountChangedSignal>();
    return true;
}

int TeamsService::GetOnlineMemberCount() const {
    const auto cache = Cache();
    if (!cache || !cache->MyTeamData)
        return 0;
    return static_cast<int>(std::ranges::count_if(*cache->MyTeamData->Members, &TeamMemberData::IsOnline));
}

bool TeamsService::IsUserOnline(const std::string& userId) const {
    const TeamMemberData* member = FindMember(userId);
    return member && member->IsOnline();
}

void TeamsService::OnDepositedCurrency(const DepositedCurrency& signal) {
    const CurrencyType type = signal.Operation.Currency.Type;
    // Deposits of these three types make the connection send the player's stats; deposits of other
    // types cause no call.
    if (type == CurrencyType::Tickets || type == CurrencyType::VipExperience || type == CurrencyType::PlayerExperience)
        _connection->UpdateStats();
}

void TeamsService::OnTeamEventUpdatedRequest(const TeamEventUpdatedRequestSignal& signal) {
    const TeamEventUpdatedRequest& update = signal.Request;
    std::vector<std::shared_ptr<EventState>> active;
    _eventService->GetActiveEvents(active);
    // An update whose event is not active matches nothing and is dropped whole, including its
    // online mark.
    for (const auto& state : active) {
        if (!state || state->Identifier != update.EventId)
            continue;
        // Points scored by a teammate show that they are playing, so they are marked online even
        // if no logon was seen.
        if (update.UserId != MyUserId())
            SetOnlineStatusLocally(update.UserId, true);
        if (state->Type == TlEventType::Bingo) {
            _bingo->UpdateLatestPoints(update.TeamPoints);
            if (BingoEventProgressData* progress = _bingo->Progress()) {
                // An unknown contributor is inserted here with 0 points, so their first update
                // counts in full as new.
                int& points = progress->Contributors[update.UserId];
                // Saved before points is overwritten, because points is a reference into the map:
                // with 40 stored and 55 reported, 15 are passed on as the gift. Read afterwards,
                // the difference would be 0.
                const int64_t before = points;
                points = static_cast<int>(update.UserPoints);
                _bingo->UpdateOnlineNumbersGifted(update.UserId, update.UserPoints - before);
            }
        }
        // Fired for every kind of matching event, and after the bingo figures are stored, so
        // listeners see the new points.
        _signal->Fire(AfterTeamEventUpdatedSignal{state->Type});
    }
}

void TeamsService::OnEventMilestoneReached(const EventMilestoneReachedSignal& signal) {
    const EventMilestoneReachedRequest& milestone = signal.Request;
    // Count serves as a marker here: UpdateEventMilestone sends this same constant when a
    // collection is completed, and other values are ignored. Sender and receiver must keep using
    // the same one.
    if (milestone.Count != MagicNumberCollectionCompleted)
        return;
    std::vector<std::shared_ptr<EventState>> active;
    _eventService->GetActiveEvents(active);
    const bool running =
        std::ranges::any_of(active, [&](const auto& state) { return state && state->Identifier == milestone.EventId; });
    // The player's own milestone comes back from the hub as well and is skipped, so this path
    // counts the collections of teammates alone.
    if (!running || milestone.UserId == MyUserId())
        return;
    if (TeamMemberData* member = FindMember(milestone.UserId))
        ++member->UserData->BingoCollections;
}

void TeamsService::UpdateEventPoints(int64_t teamEventId, int64_t points, std::function<void(bool)> callback) {
    // The result is handed to the caller as it comes; an empty callback is allowed. No local
    // points change here.
    _calls->UpdateEventProgress({.EventId = teamEventId, .DeltaPoints = points},
                                WeakCallback<bool>(this, [callback](bool success) {
                                    if (callback)
                                        callback(success);
                                }));
}

void TeamsService::UpdateEventMilestone(int64_t teamEventId) {
    // The empty callback means the result is not looked at.
    _calls->UpdateEventMilestone({.EventId = teamEventId, .Count = MagicNumberCollectionCompleted}, {});
}

bool TeamsService::IsThisMessageAboutCompletingASet(const std::string* message) const {
    // Each of the six languages is tried, whatever language the player uses. The phrase may stand
    // anywhere in the message, but letter case and accents must match exactly. A null message
    // gives false.
    return message && std::ranges::any_of(SetCompletionTranslations, [&](const std::string& text) {
               return message->find(text) != std::string::npos;
           });
}

void TeamsService::GetFooterNotifications(std::string& donationsAvailableNotification,
                                          std::string& energyRequestAvailableNotification,
                                          std::string& unreadMessagesNotification,
                                          std::string& usersOnlineNotification) const {
    // Cleared before the checks, so a return without a team leaves four empty texts, which mean no
    // badge, instead of old values.
    donationsAvailableNotification.clear();
    energyRequestAvailableNotification.clear();
    unreadMessagesNotification.clear();
    usersOnlineNotification.clear();
    const auto cache = Cache();
    if (!cache || !cache->MyTeamData || !IsTeamsUnlocked() || !HasTeam())
        return;
    if (CanRequestEnergy())
        energyRequestAvailableNotification = "+";
    // Counts below 1 leave the text empty, so a badge does not show 0.
    if (cache->NumHelpablePleads >= 1)
        donationsAvailableNotification = NumberExtensions::ShortForm(cache->NumHelpablePleads);
    if (cache->NumUnreadMessages >= 1)
        unreadMessagesNotification = std::to_string(cache->NumUnreadMessages);
    if (cache->MyTeamData->OnlineMembers >= 1)
        usersOnlineNotification = NumberExtensions::ShortForm(cache->MyTeamData->OnlineMembers);
}

void TeamsService::GetFooterNotifications(bool& hasChatNotification, bool& hasDmNotification,
                                          std::string& teamTokenNotification) const {
    hasChatNotification = hasDmNotification = false;
    teamTokenNotification.clear();
    const auto cache = Cache();
    if (!cache || !cache->MyTeamData || !IsTeamsUnlocked() || !HasTeam())
        return;
    // Pleas that can be helped and unread messages share one badge: 2 pleas with 0 unread messages
    // still light it.
    hasChatNotification = cache->NumHelpablePleads >= 1 || cache->NumUnreadMessages > 0;
    hasDmNotification = _directMessages->UnreadMessageCount > 0;
    // The token text stays empty below 1, or when no wallet is loaded.
    if (const auto currencies = _library->Get<Currencies>(); currencies && currencies->TeamTokens >= 1)
        teamTokenNotification = "x" + NumberExtensions::ShortForm(currencies->TeamTokens);
}

int TeamsService::GetMyBingoRank() const {
    return _bingo->GetMyRank();
}
