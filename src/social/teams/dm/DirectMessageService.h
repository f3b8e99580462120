#pragma once

#include "data/profile/DmRecords.h"
#include "data/records/UserDisplayInfoData.h"
#include "engine/async/Async.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"
#include "engine/system/TimeSpan.h"

#include <functional>
#include <string>
#include <vector>

class ConnectionService;
class DirectMessageHistoryController;
class EventQueue;
class IServer;
class Json;
class Library;
class SignalBus;
class TeamsService;
class UserData;
struct OnDmUpdatedSignal;
struct RequestError;
struct ServerSyncCompletedSignal;

/// The one service of direct messages. It keeps the history current, from the full profile and from the history
/// request, learns the names and levels of the people in it, turns the hub's pushes into entries, holds the unread
/// count that the teams badges show, sends texts and gifts over the hub, and keeps the cooldown of gifts.
///
///     _messages->SendDm(user.UserId(), text, [this](bool sent) { ... });
class DirectMessageService final : public Owner, public IInitializable {
public:
    using SendCallback = std::function<void(bool)>;

    /// Between two refreshes of the history.
    static constexpr int MinimumTimeUntilAllowRefreshInMin = 1;
    /// A supply goes to the same player once in so long.
    static constexpr int64_t GiftCooldownSeconds = 24 * 60 * 60;

    void Initialize() override;

    void OnServerSync(const ServerSyncCompletedSignal& signal);
    void OnDmUpdated(const OnDmUpdatedSignal& signal);

    /// Asks for every member of the stored rooms whose names are not known; false when nothing is asked.
    bool FetchHistoryMemberAdditionalData();
    bool FetchHistoryMemberAdditionalData(const std::vector<std::string>& userIds);
    void CheckIfMemberAdditionalDataNeeded(const std::string& userId);
    bool TryGetAdditionalUserData(const std::string& userId, UserDisplayInfoData& info) const;
    std::string GetName(const UserDisplayInfoData& info, const UserData& user) const;
    /// The team's record of the user when they are a team mate.
    std::string GetName(const UserData& user) const;

    /// The callback hears whether the hub took the message; a refusal is no sending.
    void SendDm(const std::string& toUser, const std::string& message, SendCallback callback);
    void SendGift(const std::string& toUser, const std::vector<DirectGift>& gifts, SendCallback callback);
    void SendTeamDm(const std::vector<std::string>& excludedUsers, const std::string& message, SendCallback callback);

    /// Bingo items go any time; a supply once a day to each player. An expired record is dropped.
    bool CanGiftAgain(const std::string& userId, SendGiftType type, TimeSpan& giftAgainIn);

    void ClearDirectMessageHistory();
    void CalculateUnreadMessageCount();

    /// Messages and invitations not yet seen.
    int UnreadMessageCount = 0;

private:
    void OnHistoryAnswer(const DirectMessageHistoryResponse& response);
    void OnHistoryError(const RequestError& error);
    void OnDisplayAnswer(const UserDisplayDataResponse& response);
    void OnDisplayError(const RequestError& error);
    /// Keeps the pushed message in the stored rooms, so that a rebuild of the history still shows it.
    /// False when the room holds it already.
    bool StoreEntry(const DmHistoryEntry& entry);
    std::string MyUserId() const;
    Async<> Send(const char* method, Json request, SendCallback callback);

    Inject<Library> _data;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signals;
    Inject<ConnectionService> _connectionService;
    Inject<IServer> _server;
    Inject<DirectMessageHistoryController> _historyController;
    Inject<TeamsService> _teamsService;

    std::vector<UserDisplayInfoData> _dmMembers;
    DateTime _lastDmSync;
};
