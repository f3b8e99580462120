/*
 * Builds the list of received direct messages and team invites, and carries out what their buttons
 * ask. `_state` shares the `_messages` list, so views learn of changes through `Changed` and the
 * entries' `Dirtied`. The list is rebuilt from the saved history at start and after a refresh,
 * while a pushed message is inserted alone. Senders without data show as loading until
 * `AfterDataFetched` fills them in. `LastTimeSeenDMHistory` parts read from unread and moves on
 * while the window is open.
 */
#include "social/teams/dm/DirectMessageHistoryController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/text/CompositeFormat.h"
#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/base/Log.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/dm/DirectMessageSendControllers.h"
#include "social/teams/dm/DirectMessageService.h"
#include "social/teams/dm/DmInventory.h"
#include "social/teams/dm/DmSignals.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(DirectMessageHistoryController);
REGISTER_WINDOW_KIND(DirectMessageHistory, {.SubPopup = true});

namespace {

std::string HistoryText(std::string_view key) {
    return Localization::Instance().GetValue(key);
}

void HistoryAlert(SignalBus& signal, std::string_view key, AlertType type) {
    signal.Fire(ShowAlertSignal{HistoryText(key), type});
}

int64_t NowSeconds() {
    return ServerTime::Now().ToUnixTimestamp();
}

// Never below zero, so callers test for expiry by comparing with an empty span, and the countdown
// can't show a negative time.
TimeSpan GiftRemaining(int64_t sentAt) {
    const int64_t left = sentAt + DirectMessageHistoryController::GiftLifetimeSeconds - NowSeconds();
    return TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(left, 0)));
}

} // namespace

void DirectMessageHistoryController::Initialize() {
    _signal->Subscribe<AdditionalDmUserDataFetchedSignal>(this, &DirectMessageHistoryController::AfterDataFetched);
    _signal->Subscribe<DmReceivedSignal>(this, &DirectMessageHistoryController::AddNewMessage);
    _signal->Subscribe<OnJoinedTeam>(this, &DirectMessageHistoryController::OnTeamJoined);
    _signal->Subscribe<RefreshDirectMessagesSignal>(this,
                                                    &DirectMessageHistoryController::OnRefreshDirectMessagesSignal);
    // Shares the list rather than copying it, so later rebuilds must clear and refill this same
    // object and not put a new one in its place.
    _state.HistoryEntryData = _messages;
    // Filled before the window is ever opened, because the unread count comes from here too.
    SetMessagesFromProfileData();
}

void DirectMessageHistoryController::OnWindowBound() {
    On("CLOSE", &DirectMessageHistoryController::Dismiss);
    On(DirectMessageHistoryView::EventReplyPressed, &DirectMessageHistoryController::OnReplyPressed);
    On(DirectMessageHistoryView::EventAcceptPressed, &DirectMessageHistoryController::OnAcceptPressed);
    On(DirectMessageHistoryView::EventRejectPressed, &DirectMessageHistoryController::OnRejectPressed);
    On(DirectMessageHistoryGiftView::EventCollectPressed, &DirectMessageHistoryController::OnGiftCollect);
    On(EventMessageAllPressed, &DirectMessageHistoryController::OnMessageAllPressed);
}

void DirectMessageHistoryController::SetMessagesFromProfileData() {
    _messages->Items.clear();
    int unread = 0;
    const auto history = _data->Get<DmHistory>();
    const auto cache = _data->Get<DmCache>();
    // Without a cache the last visit counts as time zero, so everything dated after it is unread.
    const int64_t lastSeen = cache ? cache->LastTimeSeenDMHistory : 0;
    if (history && history->DmRoomInfos) {
        const auto me = _data->Get<MeUserData>();
        const std::string myId = me ? me->UserId() : "";
        const auto team = _teamsService->GetMyTeamCache();
        // The filter works only when the team's members are known. Until they are, all senders are
        // shown; otherwise a member list not yet loaded would hide every message.
        const bool onlyMates = team && team->TeamId != 0 && team->Members && !team->Members->empty();
        // Reads `team->Members` without a test, so it may be called only behind `onlyMates`.
        const auto isMate = [&](const std::string& userId) {
            return std::ranges::any_of(*team->Members, [&](const TeamMemberData& member) {
                return member.UserData && member.UserData->UserId() == userId;
            });
        };
        for (const DmRoomInfo& room : *history->DmRoomInfos)
            for (const DmHistoryEntry& entry : room.History) {
                // The player's own messages are left out, as the list shows only what was
                // received.
                if (entry.UserId == myId || (onlyMates && !isMate(entry.UserId)))
                    continue;
                // Strictly later: a message from the very second of the last visit counts as read.
                if (lastSeen < entry.Time)
                    ++unread;
                Insert(CreateHistoryData(entry));
            }
    }
    // Invites are added after the messages, and their unread ones go into the same count.
    unread += AddInviteMessages();
    // One reset after everything is in, rather than a notice for each entry.
    _messages->Changed.Invoke(CollectionChange::Reset);
    // With the window open the player sees the new list at once, so nothing in it is left unread.
    if (IsOpen()) {
        MarkSeen();
        unread = 0;
    }
    _messageService->UnreadMessageCount = unread;
}

// Keeps the newest first by placing the entry before the first one that isn't newer. Among times
// 90, 70 and 50, a new 70 goes between 90 and the old 70. The rooms can therefore be read in any
// order.
void DirectMessageHistoryController::Insert(DirectMessageHistoryEntryPtr data) {
    auto& items = _messages->Items;
    const auto at = std::ranges::find_if(
        items, [&](const DirectMessageHistoryEntryPtr& item) { return item->ReceivedTime <= data->ReceivedTime; });
    items.insert(at, std::move(data));
}

// Puts a real frame in place of the disabled one and ends the loading state; used both for a new
// entry and for one whose data came late.
void DirectMessageHistoryController::SetSender(DirectMessageHistoryViewData& data,
                                               const UserDisplayInfoData& info) const {
    const auto user = std::make_shared<UserData>(info);
    data.UserFrameData = _userFrames->Of(user);
    data.UserFrameData->DontClearOnDisable = true;
    data.UserName = _messageService->GetName(info, *user);
    data.Loading = false;
}

DirectMessageHistoryEntryPtr DirectMessageHistoryController::CreateHistoryData(const DmHistoryEntry& entry) const {
    auto data = std::make_shared<DirectMessageHistoryViewData>();
    // A message from an unknown sender is still listed, with its frame off. `Loading` marks it for
    // `AfterDataFetched`.
    if (UserDisplayInfoData info; _messageService->TryGetAdditionalUserData(entry.UserId, info)) {
        SetSender(*data, info);
    } else {
        data->UserFrameData->Disabled = true;
        data->Loading = true;
    }
    data->UserId = entry.UserId;
    data->TimeAgo = _teamsService->GetReadableTime(entry.Time, true);
    data->ReceivedTime = entry.Time;
    // A message with a gift alone has no text, so its text part is switched off.
    if (entry.Content.HasText())
        data->MessageData->Message = entry.Content.Message->Message;
    else
        data->MessageData->Disabled = true;
    ParseGift(entry, *data->GiftData);
    return data;
}

void DirectMessageHistoryController::ParseGift(const DmHistoryEntry& entry,
                                               DirectMessageHistoryGiftViewData& gift) const {
    if (!entry.Content.HasGifts()) {
        gift.Disabled = true;
        return;
    }
    const auto cache = _data->Get<DmCache>();
    // Claims are saved by message id, so the gift of a message is either collected as a whole or
    // not at all.
    const bool collected =
        cache && std::ranges::count(cache->ClaimedGiftHistory, entry.Id, &DmCache::GiftClaimHistory::Id) > 0;
    const TimeSpan remaining = GiftRemaining(entry.Time);
    const bool expired = remaining <= TimeSpan();
    gift.Id = entry.Id;
    gift.Title = HistoryText("DirectMessageHistoryReceived");
    gift.Collected = collected;
    // The two flags are opposites, so a gift shows either this closing text or the countdown
    // below, never both. A collected gift reads as collected even after its time has run out.
    gift.ClaimedData = {HistoryText(collected ? "DirectMessageHistoryCollected" : "DirectMessageHistroyExpired"),
                        !collected && !expired};
    gift.ExpireData = {CompositeFormat(HistoryText("DirectMessageHistoryExpiresIn"),
                                       DateTimeExtensions::ToPrettyTimeString(remaining, false)),
                       collected || expired};
    gift.GiftItemData.clear();
    for (const DirectGift& item : *entry.Content.Gift) {
        // A supply needs both its data and its theme; otherwise it is left out, as are other gift
        // types. The list can end up empty, which `OnGiftCollect` has to deal with.
        if (item.Type == SendGiftType::Supply && _data->GetById<SupplyData>(item.Target) &&
            _buildingEventSettings->IsThemeAvailable(static_cast<int>(item.SubTarget)))
            gift.GiftItemData.push_back({false, item.Target, SendGiftType::Supply, item.SubTarget});
        else if (item.Type == SendGiftType::Bingo)
            gift.GiftItemData.push_back({false, item.Target, SendGiftType::Bingo, 0});
    }
}

int DirectMessageHistoryController::AddInviteMessages() {
    const auto cache = _data->Get<DmCache>();
    const int64_t lastSeen = cache ? cache->LastTimeSeenDMHistory : 0;
    _teamsService->CheckOfflineInvites();
    int unread = 0;
    for (const TeamInviteReceivedRequest& invite : _teamsService->ReceivedInvites) {
        const int64_t date = _teamsService->GetInviteDate(invite.Id);
        if (lastSeen < date)
            ++unread;
        auto data = std::make_shared<DirectMessageHistoryViewData>();
        // An invite shows no user frame, only the inviter's name and the text.
        data->UserFrameData->Disabled = true;
        data->UserName = invite.Inviter.Name;
        data->UserId = invite.Inviter.UserId;
        data->ReceivedTime = date;
        data->TimeAgo = _teamsService->GetReadableTime(date, true);
        data->MessageData->Message =
            CompositeFormat(HistoryText("XInvitesYouToTheirTeamY"), invite.Inviter.Name, invite.Team.Name);
        data->GiftData->Disabled = true;
        // Tells the invite from a message, also for `AfterDataFetched`, which must leave invites
        // alone.
        data->InviteMode = true;
        data->InviteTeamId = invite.Team.TeamId;
        data->InviteId = invite.Id;
        // Appended and not inserted by time, so after a rebuild the invites stand below the
        // messages whatever their dates.
        _messages->Items.push_back(std::move(data));
    }
    return unread;
}

void DirectMessageHistoryController::MarkSeen() {
    // Without a cache the visit isn't recorded, and the messages count as unread again at the next
    // rebuild.
    if (const auto cache = _data->Get<DmCache>())
        cache->LastTimeSeenDMHistory = NowSeconds();
}

void DirectMessageHistoryController::PushState() {
    _state.NoMessagesData = EmptyViewViewData(!_messages->Items.empty());
    SetState(_state);
}

void DirectMessageHistoryController::OnOpen() {
    // The time and the count are set before the signal, so listeners that read the count find
    // zero.
    MarkSeen();
    _messageService->UnreadMessageCount = 0;
    _signal->Fire<TeamSideNotificationsUpdatedSignal>();
    const auto me = _data->Get<MeUserData>();
    // The flag is true for everybody but the team's owner, and also when the player's own data is
    // missing.
    _state.LeaderMessageButtonData = {EventMessageAllPressed, !(me && _teamsService->IsOwner(me->UserId()))};
    PushState();
}

void DirectMessageHistoryController::OnUpdate() {
    for (const DirectMessageHistoryEntryPtr& entry : _messages->Items) {
        entry->TimeAgo = _teamsService->GetReadableTime(entry->ReceivedTime, true);
        DirectMessageHistoryGiftViewData& gift = *entry->GiftData;
        if (!gift.Disabled) {
            const TimeSpan remaining = GiftRemaining(entry->ReceivedTime);
            const bool expired = remaining <= TimeSpan();
            // An expired gift is marked as collected, so `OnGiftCollect` refuses it from now on.
            // The mark also makes this step run only once for each gift.
            if (expired && !gift.Collected) {
                gift.Collected = true;
                gift.ClaimedData = {HistoryText("DirectMessageHistoryExpired"), false};
            }
            gift.ExpireData = {CompositeFormat(HistoryText("DirectMessageHistoryExpiresIn"),
                                               DateTimeExtensions::ToPrettyTimeString(remaining, false)),
                               expired || gift.Collected};
            gift.Dirtied.Invoke();
        }
        entry->Dirtied.Invoke();
    }
}

void DirectMessageHistoryController::AfterDataFetched() {
    for (const DirectMessageHistoryEntryPtr& entry : _messages->Items) {
        UserDisplayInfoData info;
        // `Loading` alone isn't enough here: on an invite it means that an accept is under way,
        // and clearing it would make the invite look idle again.
        if (!entry->Loading || entry->InviteMode || !_messageService->TryGetAdditionalUserData(entry->UserId, info))
            continue;
        SetSender(*entry, info);
        entry->Dirtied.Invoke();
    }
}

void DirectMessageHistoryController::AddNewMessage(const DmReceivedSignal& signal) {
    Insert(CreateHistoryData(signal.Entry));
    _messages->Changed.Invoke(CollectionChange::Add);
    _state.NoMessagesData = EmptyViewViewData(!_messages->Items.empty());
    // While closed, the message only raises the count and tells the badges; `OnOpen` pushes the
    // state later.
    if (!IsOpen()) {
        ++_messageService->UnreadMessageCount;
        _signal->Fire<TeamSideNotificationsUpdatedSignal>();
        return;
    }
    // The player is looking at the list, so the message is read on arrival and the count stays as
    // it is.
    MarkSeen();
    PushState();
}

void DirectMessageHistoryController::OnTeamJoined(const OnJoinedTeam& signal) {
    if (signal.Success)
        OnRefreshDirectMessagesSignal();
}

void DirectMessageHistoryController::OnRefreshDirectMessagesSignal() {
    // The list keeps its old entries for these three seconds.
    _async->Delay(TimeSpan::FromSeconds(3), this, &DirectMessageHistoryController::SetMessagesFromProfileDataDelay);
}

void DirectMessageHistoryController::SetMessagesFromProfileDataDelay() {
    // Rebuilt while the window still counts as open, so the entries are marked as seen; after
    // closing they would be counted as unread.
    SetMessagesFromProfileData();
    if (IsOpen())
        Dismiss();
}

void DirectMessageHistoryController::OnReplyPressed(const DirectMessageHistoryEntryPtr& entry) {
    std::shared_ptr<UserData> user = entry->UserFrameData->User;
    // The team's own record of the sender goes before the one in the frame.
    if (std::shared_ptr<UserData> mate; _teamsService->GetTeamMemberById(entry->UserId, mate) && mate)
        user = mate;
    if (!user)
        user = std::make_shared<UserData>(entry->UserId, entry->UserName);
    _orchestrator->Open<DirectMessageSendController>(user);
}

void DirectMessageHistoryController::OnAcceptPressed(const DirectMessageHistoryEntryPtr& entry) {
    const auto team = _teamsService->GetMyTeamCache();
    // Zero without a team or without a loaded member list, and then neither refusal below applies.
    const size_t members = team && team->Members ? team->Members->size() : 0;
    // A team of several must not be left without a leader, while a player alone in a team has to
    // delete it rather than leave it.
    if (members > 1 && _teamsService->WillTheTeamBeLeftLeaderlessIfILeave())
        return HistoryAlert(*_signal, "CantLeaveTeamNoLeaderAssigned", AlertType::Error);
    if (members == 1)
        return HistoryAlert(*_signal, "YouMustDeleteYourTeamFirst", AlertType::Error);
    entry->Loading = true;
    entry->Dirtied.Invoke();
    // Copied out, so joining doesn't depend on the entry still being there when the reply comes.
    const int64_t teamId = entry->InviteTeamId;
    const auto join = [this, teamId] {
        _teamsController->JoinTeam(teamId);
        // Drops all invites as soon as the join is asked for, without waiting for its result.
        _teamsService->ReceivedInvites.clear();
    };
    // Without a team there is nothing to leave, and the hub would refuse it.
    if (!_teamsService->HasTeam())
        return join();
    _connection->LeaveTeam(
        [this, join, weak = std::weak_ptr(entry)](const std::optional<SimpleServerResponseObject>& reply) {
            // No reply and a refusal are treated alike: the join isn't tried, and the entry leaves
            // its loading state so that it can be pressed again.
            if (reply && reply->Success)
                return join();
            HistoryAlert(*_signal, "DirectMessageInviteFailed", AlertType::Error);
            if (const auto failed = weak.lock()) {
                failed->Loading = false;
                failed->Dirtied.Invoke();
            }
        });
}

void DirectMessageHistoryController::OnRejectPressed(const DirectMessageHistoryEntryPtr& entry) {
    TeamInviteReceivedRequest invite;
    // Only the id is filled in; the other fields keep their defaults.
    invite.Id = entry->InviteId;
    _teamsService->RejectInvite(invite);
    HistoryAlert(*_signal, "InviteRejected", AlertType::Normal);
    // The invite must leave the service's list too, or the next rebuild would add it again.
    std::erase_if(_teamsService->ReceivedInvites,
                  [&](const TeamInviteReceivedRequest& received) { return received.Id == entry->InviteId; });
    std::erase(_messages->Items, entry);
    _messages->Changed.Invoke(CollectionChange::Remove);
}

void DirectMessageHistoryController::OnGiftCollect(const std::shared_ptr<DirectMessageHistoryGiftViewData>& gift) {
    // Refuses a second press, and also expired gifts once `OnUpdate` has marked them.
    if (gift->Collected)
        return;
    if (gift->GiftItemData.empty()) {
        Log::Error("No gifts found in message, somethings very wrong...");
        return;
    }
    // Only the first item is given, and one of it, however many the message lists.
    const DirectMessageHistoryGiftItemViewData item = gift->GiftItemData.front();
    const auto profile = _data->Get<ProfileData>();
    // Leaves before anything is marked, so the gift can still be collected once there is a
    // profile.
    if (!profile)
        return;
    if (item.Type == SendGiftType::Supply)
        DmInventory::AddSupply(*profile, item.Id, 1);
    else if (item.Type == SendGiftType::Bingo)
        DmInventory::AddBingoItem(*profile, item.Id, 1);
    _signal->Fire<DmGiftInteractedSignal>();
    // Keeps the claim beyond this list: `ParseGift` finds the id at the next rebuild and shows the
    // gift as collected.
    if (const auto cache = _data->Get<DmCache>())
        cache->ClaimedGiftHistory.push_back({gift->Id});
    _events->Enqueue("direct-message-gift-collected",
                     Json::Object({{"GiftType", ToString(item.Type)}, {"GiftID", item.Id}}));
    // The entry on screen is changed by hand, since no rebuild follows, and the mark stops another
    // press from paying again.
    gift->Collected = true;
    gift->ClaimedData = {HistoryText("DirectMessageHistoryCollected"), false};
    gift->ExpireData.Disabled = true;
    gift->Dirtied.Invoke();
    HistoryAlert(*_signal, "DirectMessageGiftCollected", AlertType::Warning);
}

void DirectMessageHistoryController::OnMessageAllPressed() {
    _orchestrator->Open<DirectMessageTeamSendController>();
}
