/*
 * Keeps the direct message rooms in DmHistory current from server syncs and hub pushes, and sends
 * texts and gifts over the hub. Initialize subscribes both handlers, asks for unknown members and
 * starts the refresh clock. A full sync works from the rooms already in the profile, while a
 * partial one requests them. An accepted answer then takes the same path as a full sync: the
 * history is rebuilt and members missing from _dmMembers are looked up. The three sending methods
 * share one coroutine, which tells the caller's callback whether the hub accepted.
 */
#include "social/teams/dm/DirectMessageService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/SyncSignals.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/net/HubConnection.h"
#include "engine/net/HubProtocol.h"
#include "net/hub/ConnectionService.h"
#include "net/hub/HubRecordForms.h"
#include "net/hub/SimpleServerResponseObject.h"
#include "net/requests/Api.h"
#include "net/requests/IServer.h"
#include "net/requests/ServerRequest.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/EventQueue.h"
#include "social/friends/OpponentDisplayRequest.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/dm/DirectMessageHistoryController.h"
#include "social/teams/dm/DmSignals.h"

#include <algorithm>

REGISTER_SERVICE(DirectMessageService);

namespace {

std::string FailureText(const RequestError& error) {
    return Format("Request:{}, ErrorCode:{}, Message:{}", error.Address.ToString(), error.Code, error.Message);
}

bool Knows(const std::vector<UserDisplayInfoData>& members, const std::string& userId) {
    return std::ranges::find(members, userId, &UserDisplayInfoData::UserId) != members.end();
}

} // namespace

void DirectMessageService::Initialize() {
    _signals->Subscribe<OnDmUpdatedSignal>(this, &DirectMessageService::OnDmUpdated);
    _signals->Subscribe<ServerSyncCompletedSignal>(this, &DirectMessageService::OnServerSync);
    FetchHistoryMemberAdditionalData();
    // The clock starts here, so a sync arriving within the first minute after start-up refreshes
    // nothing.
    _lastDmSync = ServerTime::Now();
}

std::string DirectMessageService::MyUserId() const {
    const auto me = _data->Get<MeUserData>();
    return me ? me->UserId() : "";
}

void DirectMessageService::OnServerSync(const ServerSyncCompletedSignal& signal) {
    if (signal.Type == SyncType::TimeOnly)
        return;
    // With the last refresh at 12:00:00, a sync at 12:00:30 is skipped because 12:01:00 still lies
    // ahead; one at exactly 12:01:00 goes through.
    if (_lastDmSync + TimeSpan::FromMinutes(MinimumTimeUntilAllowRefreshInMin) > ServerTime::Now())
        return;
    if (signal.Type == SyncType::Full) {
        _historyController->SetMessagesFromProfileData();
        FetchHistoryMemberAdditionalData();
    } else {
        _server->Send(
            Api::DirectMessageHistory,
            UploadAndDownloadObjectRequest<DirectMessageHistoryResponse>(DirectMessageHistoryRequest{MyUserId()})
                .OnRequestCompleted(this, &DirectMessageService::OnHistoryAnswer)
                .OnRequestError(this, &DirectMessageService::OnHistoryError),
            true);
    }
    // Stamped when the request leaves and not when its answer comes, so a failed request also
    // waits out the minute before the next try.
    _lastDmSync = ServerTime::Now();
}

void DirectMessageService::OnHistoryAnswer(const DirectMessageHistoryResponse& response) {
    // A refused answer says nothing of the rooms: they stay as they were.
    if (!response.Success) {
        Log::Info("The history of direct messages was refused: {}", response.Message);
        return;
    }
    // The answer replaces the stored rooms as a whole and is not merged into them. This must come
    // before the two calls below, which work from the stored rooms.
    if (const auto history = _data->Get<DmHistory>())
        history->DmRoomInfos = response.Result;
    _historyController->SetMessagesFromProfileData();
    FetchHistoryMemberAdditionalData();
}

void DirectMessageService::OnHistoryError(const RequestError& error) {
    _eventQueue->Enqueue("dm_history_fetch_failed", FailureText(error));
}

bool DirectMessageService::FetchHistoryMemberAdditionalData() {
    const auto history = _data->Get<DmHistory>();
    if (!history || !history->DmRoomInfos)
        return false;
    // Collects each unknown member once, however many rooms they share. With rooms {A, B} and {A,
    // C} and B already known, the request asks for A and C.
    std::vector<std::string> wanted;
    for (const DmRoomInfo& room : *history->DmRoomInfos)
        for (const std::string& member : room.Members)
            if (!Knows(_dmMembers, member) && std::ranges::count(wanted, member) == 0)
                wanted.push_back(member);
    return FetchHistoryMemberAdditionalData(wanted);
}

bool DirectMessageService::FetchHistoryMemberAdditionalData(const std::vector<std::string>& userIds) {
    if (userIds.empty())
        return false;
    _server->Send(Api::RealtimeOpponentInfos,
                  UploadAndDownloadObjectRequest<UserDisplayDataResponse>(OpponentDisplayRequest{userIds})
                      .OnRequestCompleted(this, &DirectMessageService::OnDisplayAnswer)
                      .OnRequestError(this, &DirectMessageService::OnDisplayError),
                  true);
    return true;
}

// The records are added before the signal fires, so a listener can already find the new names
// through TryGetAdditionalUserData.
void DirectMessageService::OnDisplayAnswer(const UserDisplayDataResponse& response) {
    _dmMembers.insert(_dmMembers.end(), response.Result.begin(), response.Result.end());
    _signals->Fire<AdditionalDmUserDataFetchedSignal>();
}

void DirectMessageService::OnDisplayError(const RequestError& error) {
    _eventQueue->Enqueue("dm_member_addition_data_failed", FailureText(error));
}

void DirectMessageService::CheckIfMemberAdditionalDataNeeded(const std::string& userId) {
    if (!Knows(_dmMembers, userId))
        FetchHistoryMemberAdditionalData(std::vector{userId});
}

// On false, info is left as the caller passed it.
bool DirectMessageService::TryGetAdditionalUserData(const std::string& userId, UserDisplayInfoData& info) const {
    const auto found = std::ranges::find(_dmMembers, userId, &UserDisplayInfoData::UserId);
    if (found == _dmMembers.end())
        return false;
    info = *found;
    return true;
}

// The entry is stored before it is announced, so listeners find it in the rooms. The sender is
// marked online even for a repeated push, since that push also came from them.
void DirectMessageService::OnDmUpdated(const OnDmUpdatedSignal& signal) {
    const DmUpdatedRequest& dm = signal.Dm;
    const DmHistoryEntry entry{dm.Id, dm.Time, dm.FromUserId, DmValue::Parse(dm.Content)};
    const bool isNew = StoreEntry(entry);
    _teamsService->SetOnlineStatusLocally(dm.FromUserId, true);
    // A message pushed twice is shown and counted once.
    if (isNew)
        _signals->Fire<DmReceivedSignal>({entry});
    CheckIfMemberAdditionalDataNeeded(dm.FromUserId);
}

// Without a DmHistory record nothing can be stored or compared, so the entry counts as new and is
// still announced.
bool DirectMessageService::StoreEntry(const DmHistoryEntry& entry) {
    const auto history = _data->Get<DmHistory>();
    if (!history)
        return true;
    // The room list is optional: unset means that none was ever received, and it has to exist
    // before the loops below can read it.
    if (!history->DmRoomInfos)
        history->DmRoomInfos.emplace();
    const std::string me = MyUserId();
    // Looks for the id in every room, and does so before a room is chosen or made, so a repeated
    // push leaves no new empty room behind.
    for (const DmRoomInfo& room : *history->DmRoomInfos)
        if (std::ranges::find(room.History, entry.Id, &DmHistoryEntry::Id) != room.History.end())
            return false;
    // Matches only a room of exactly two, the player and the sender, in either order. A room {me,
    // A, B} does not match a message from A.
    const auto isOurs = [&](const DmRoomInfo& room) {
        return room.Members.size() == 2 && std::ranges::count(room.Members, me) == 1 &&
               std::ranges::count(room.Members, entry.UserId) == 1;
    };
    auto room = std::ranges::find_if(*history->DmRoomInfos, isOurs);
    // Inserting may move the whole vector, so the iterator to the new room is taken from the
    // insert itself.
    if (room == history->DmRoomInfos->end())
        room = history->DmRoomInfos->insert(history->DmRoomInfos->end(), DmRoomInfo{{me, entry.UserId}, {}});
    room->History.push_back(entry);
    return true;
}

// The fetched name wins; when it is empty the team's record is tried, then the user's own name.
std::string DirectMessageService::GetName(const UserDisplayInfoData& info, const UserData& user) const {
    return info.Name.empty() ? GetName(user) : info.Name;
}

std::string DirectMessageService::GetName(const UserData& user) const {
    const auto cache = _data->Get<TeamCacheData>();
    if (cache && cache->MyTeamData && cache->MyTeamData->Members)
        for (const TeamMemberData& member : *cache->MyTeamData->Members)
            if (member.UserData && member.UserData->UserId() == user.UserId())
                return member.UserData->GetName();
    return user.GetName();
}

void DirectMessageService::SendDm(const std::string& toUser, const std::string& message, SendCallback callback) {
    const SendDmRequest request{toUser, DmValue::Text(message).ToContent()};
    Send("SendDm", HubProtocol::WireKeys(ToJson(request)), std::move(callback));
}

// Travels by the same hub method as a text; only the content differs.
void DirectMessageService::SendGift(const std::string& toUser, const std::vector<DirectGift>& gifts,
                                    SendCallback callback) {
    const SendDmRequest request{toUser, DmValue::Gifts(gifts).ToContent()};
    Send("SendDm", HubProtocol::WireKeys(ToJson(request)), std::move(callback));
}

void DirectMessageService::SendTeamDm(const std::vector<std::string>& excludedUsers, const std::string& message,
                                      SendCallback callback) {
    const SendTeamDmRequest request{excludedUsers, DmValue::Text(message).ToContent()};
    Send("SendTeamDm", HubProtocol::WireKeys(ToJson(request)), std::move(callback));
}

// The request is taken by value because the coroutine outlives the call that started it. The
// result starts as false and changes only once a reply has been read, so a missing connection, a
// cut call and a refusal all reach the callback as false.
Async<> DirectMessageService::Send(const char* method, Json request, SendCallback callback) {
    bool sent = false;
    try {
        HubConnection* connection = _connectionService->Connection();
        if (!connection)
            throw HubError("There is no hub connection");
        const Json reply = co_await connection->Invoke(method, std::move(request));
        const auto envelope = HubRecords::Read<SimpleServerResponseObject>(reply);
        sent = envelope.Success;
        if (!sent)
            Log::Info("{} was refused: {} | Code: {}", method, envelope.Message, envelope.Code);
    } catch (const HubCallCut& cut) {
        Log::Info("{} goes unanswered: {}", method, cut.what());
    } catch (const std::exception& failure) {
        Log::Error("{}\nat DirectMessageService, calling {}", failure.what(), method);
    }
    // Stands after the handlers so that success and failure both pass here, once per send. An
    // empty callback is allowed.
    if (callback)
        callback(sent);
}

// Despite reading like a query, this may change the cache, because an expired record is removed on
// the way. giftAgainIn is written only when the answer is false. Without a cache there is no
// record to hold a gift back, so the answer is true.
bool DirectMessageService::CanGiftAgain(const std::string& userId, SendGiftType type, TimeSpan& giftAgainIn) {
    if (type == SendGiftType::Bingo)
        return true;
    const auto cache = _data->Get<DmCache>();
    if (!cache)
        return true;
    auto& sent = cache->SentGiftHistory;
    const auto record = std::ranges::find_if(
        sent, [&](const DmCache::GiftSendHistory& gift) { return gift.Type == type && gift.UserId == userId; });
    if (record == sent.end())
        return true;
    // A supply sent 23 hours ago gives false with one hour in giftAgainIn; after exactly 24 hours
    // the gift is allowed again.
    const DateTime again = DateTime::FromUnixTimestamp(record->TimeSent) + TimeSpan::FromSeconds(GiftCooldownSeconds);
    if (again > ServerTime::Now()) {
        giftAgainIn = again - ServerTime::Now();
        return false;
    }
    sent.erase(record);
    return true;
}

// Empties the list but leaves it set, and keeps the fetched names in _dmMembers, so they need not
// be asked for again.
void DirectMessageService::ClearDirectMessageHistory() {
    if (const auto history = _data->Get<DmHistory>(); history && history->DmRoomInfos)
        history->DmRoomInfos->clear();
}

// Counts afresh from zero, so calling it repeatedly adds nothing twice. StoreEntry does not touch
// the number; it has to be run after the rooms or the last seen time change. With a last seen time
// of 100, entries at 90, 100 and 110 give 1. Without a cache the limit is 0.
void DirectMessageService::CalculateUnreadMessageCount() {
    const auto history = _data->Get<DmHistory>();
    const auto cache = _data->Get<DmCache>();
    const int64_t lastSeen = cache ? cache->LastTimeSeenDMHistory : 0;
    UnreadMessageCount = 0;
    if (history && history->DmRoomInfos)
        for (const DmRoomInfo& room : *history->DmRoomInfos)
            UnreadMessageCount += static_cast<int>(std::ranges::count_if(
                room.History, [&](const DmHistoryEntry& entry) { return entry.Time > lastSeen; }));
}
