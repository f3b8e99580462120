#pragma once

#include "engine/di/Roles.h"
#include "social/teams/dm/DirectMessageHistoryWindow.h"
#include "ui/windows/WiredController.h"

class AsyncProcessor;
class TeamHubCalls;
class DirectMessageService;
class Library;
class TeamsController;
class TeamsService;
class UiOrchestrator;
class UserFrames;
struct AdditionalDmUserDataFetchedSignal;
struct DmReceivedSignal;
struct OnJoinedTeam;
struct RefreshDirectMessagesSignal;
struct UserDisplayInfoData;

/// What other players sent the player: messages, gifts to collect within a day, and invitations into other teams.
/// It keeps its list while the window is closed, since the list gives the unread count of the teams badges.
class DirectMessageHistoryController final : public WiredController<DirectMessageHistoryWindowViewData>,
                                             public IInitializable {
public:
    static constexpr const char* EventMessageAllPressed = "MESSAGE_ALL";
    /// A received gift waits so long to be collected.
    static constexpr int64_t GiftLifetimeSeconds = 24 * 60 * 60;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::DirectMessageHistory; }
    void Initialize() override;
    void OnUpdate() override;

    /// Builds the list again from the stored rooms and the invitations.
    void SetMessagesFromProfileData();
    const std::vector<DirectMessageHistoryEntryPtr>& Messages() const { return _messages->Items; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    DirectMessageHistoryEntryPtr CreateHistoryData(const DmHistoryEntry& entry) const;
    void SetSender(DirectMessageHistoryViewData& data, const UserDisplayInfoData& info) const;
    void ParseGift(const DmHistoryEntry& entry, DirectMessageHistoryGiftViewData& gift) const;
    /// Newest first; of two at one time, the later inserted.
    void Insert(DirectMessageHistoryEntryPtr data);
    int AddInviteMessages();
    void MarkSeen();
    void PushState();

    void AfterDataFetched();
    void AddNewMessage(const DmReceivedSignal& signal);
    void OnTeamJoined(const OnJoinedTeam& signal);
    void OnRefreshDirectMessagesSignal();
    void SetMessagesFromProfileDataDelay();

    void OnReplyPressed(const DirectMessageHistoryEntryPtr& entry);
    void OnAcceptPressed(const DirectMessageHistoryEntryPtr& entry);
    void OnRejectPressed(const DirectMessageHistoryEntryPtr& entry);
    void OnGiftCollect(const std::shared_ptr<DirectMessageHistoryGiftViewData>& gift);
    void OnMessageAllPressed();

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<struct BuildingEventSettings> _buildingEventSettings;
    Inject<DirectMessageService> _messageService;
    Inject<UserFrames> _userFrames;
    Inject<TeamsService> _teamsService;
    Inject<TeamHubCalls> _connection;
    Inject<AsyncProcessor> _async;
    Inject<TeamsController> _teamsController;

    std::shared_ptr<ObservableCollection<DirectMessageHistoryEntryPtr>> _messages =
        std::make_shared<ObservableCollection<DirectMessageHistoryEntryPtr>>();
    DirectMessageHistoryWindowViewData _state;
};
