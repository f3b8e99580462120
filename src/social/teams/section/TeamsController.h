#pragma once

#include "engine/async/Async.h"
#include "engine/system/DateTime.h"
#include "net/hub/HubPushes.h"
#include "net/hub/SimpleServerResponseObject.h"
#include "social/teams/TeamsData.h"
#include "social/teams/section/TeamsWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AlertController;
class AlertService;
class AsyncProcessor;
class Countries;
class ConfigManifestService;
class ConfigService;
class TeamHubCalls;
class CurrencyAdjustmentService;
class DirectMessageService;
class EventService;
class IClock;
class Library;
class PlayerCurrencyService;
class PlayerExperienceService;
class SonderTelemetryService;
class TeamTournamentService;
class TeamMemberEntry;
class TeamsService;
class UserData;
class UserFrames;
struct ChatMessagesLoadingSignal;
struct OnChatMessageUpdateSignal;
struct OnPleadUpdateSignal;
struct UserFrameViewData;
class UiOrchestrator;
class VipExperienceService;
struct ApplicationPausingSignal;
struct RegionChosenSignal;
struct TeamBadgeChosenSignal;
struct CurrentScreenType;
struct TeamMemberAddedSignal;
struct TeamMemberJoinRequestDeniedSignal;
struct TeamMemberRemovedSignal;
struct TeamsSettings;
struct UserJoinedTeamSignal;

/// The teams screen, the fourth section of the main screen: the teams to browse and search for a player without one,
/// and the player's team, its chat and its members for one who has joined. The section is made with the main screen
/// and stays bound; swiping to it, the profile's load, the team's pushes and the player's taps drive it.
class TeamsController final : public WiredController<TeamsWindowViewData>, public IInitializable {
public:
    static constexpr const char* EventChatButtonPressed = "OPEN_CHAT_POPUP";
    /// The pushed lines kept for a rebuild from an older history: a chat's worth.
    static constexpr size_t MaxPushedLines = 50;
    static constexpr const char* EventScrollDownButtonPressed = "SCROLL_DOWN_PRESSED";
    static constexpr const char* EventScrollDonationsBottomPressed = "SCROLL_DONATE_BOTTOM_PRESSED";
    static constexpr const char* EventScrollDonationsTopPressed = "SCROLL_DONATE_TOP_PRESSED";
    static constexpr const char* EventInfoPressed = "MY_TEAM_INFO";
    static constexpr const char* EventChatPressed = "TEAM_CHAT_TAB";
    static constexpr const char* EventDMPressed = "TEAM_DIRECT_MESSAGE";
    static constexpr const char* EventMyMembersPressed = "TEAM_MY_MEMBERS_PRESSED";

    using JoinAnswer = std::function<void(std::optional<SimpleServerResponseObject>)>;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Teams; }
    void OnUpdate() override;
    void Initialize() override;

    // The frame.

    void SwitchTab(TeamsTabType type, bool forceFocus = false, bool closePopup = false);
    TeamsTabType SelectedTabType() const { return _selectedTabType; }
    /// Works out the frame's state again and hands the whole record to the window.
    void SetViewDatas();
    void SetLockedView();
    void UpdateSideButtonNotifications();
    void UpdateTeamSideBadges();
    void ClearParticles();
    void ForceFocusReset();
    void SetBigLoader(bool loading);
    void OnMyTeamDataReceived(bool success, std::shared_ptr<TeamsData> team);
    /// After the player left or deleted the team.
    void ClearMyTeamData();
    /// Offers at most one popup of what can be claimed: the tournament's, the team event's, then the join reward.
    void CheckClaimablePopups();
    const TeamsWindowViewData& State() const { return _state; }

    // The member list.

    void SetMyTeamData(std::shared_ptr<TeamsData> team);
    void RefreshMemberList();

    // Browsing, searching and joining.

    /// Joins now, unless the spam guard refuses.
    void JoinTeam(const TeamsData& team);
    /// Joins with the caller's answer; false when the spam guard refuses.
    bool JoinTeamCustomResponse(const TeamsData& team, JoinAnswer answer);
    /// Fetches the team, then joins it.
    void JoinTeam(int64_t teamId);
    void OnTeamJoinedResponse(std::optional<SimpleServerResponseObject> reply);
    void UpdateTeamsData(TeamsFilterType type, bool ignoreCacheTime);
    std::vector<std::shared_ptr<TeamEntryViewData>> MakeViewData(const std::vector<TeamsData>& teams,
                                                                 bool showOpenButton = false) const;
    void TryAutoJoinTeam();
    TeamsFilterType SelectedFilter() const { return _selectedTeamsFilterType; }

    // The chat.

    /// Shows the line at once; `callback` hears whether the hub took it.
    void SendChatMessage(const std::string& text, std::function<void(bool)> callback = {});
    void InitializeChat();
    /// Empties the chat, after the player left the team.
    void ResetChat();
    void UpdateChatTabState();
    void UpdateChatRequestEnergyData();
    void UpdateLastSeenChatMessageId();
    /// The chat's work in each frame while it is in front.
    void OnUpdateChat();

    // The create tab (TeamsControllerCreate.cpp).

    /// The index of the last of `TeamsSettings::TicketsPerTier` that `tickets` reaches, or 0.
    int GetBracketFromTickets(int tickets) const;
    /// Builds the create tab's record again, for the team being composed.
    void UpdateTeamCreateTabState();

private:
    void OnWindowBound() override;
    void OnOpen() override {}

    // The frame.
    void OnSectionScrollDone();
    void OnSectionScrollBegin();
    void OnUserJoinedTeam(const UserJoinedTeamSignal& signal);
    void OnKicked();
    void OnLoadCompleted();
    void CheckIfTeamUnlocked();
    void OnApplicationPausing(const ApplicationPausingSignal& signal);
    void UpdateGiftBadge();
    void UpdateTournamentBadges();
    void UpdateChestBadge();
    bool OnTeamsScreen() const;
    void HideAutoJoinLoader();
    void SetJoinRewardTexts();

    // Window events.
    void OnTabButtonPressed(const TeamsTabButtonViewData& button);
    void OnMyTeamInfoPressed();
    void OnDirectMessagesPressed();
    void OnFreeGiftPressed();

    // The member list.
    void OnMemberAdded(const TeamMemberAddedSignal& signal);
    void OnMemberRemoved(const TeamMemberRemovedSignal& signal);
    void OnJoinRequestDenied(const TeamMemberJoinRequestDeniedSignal& signal);
    void OnUserDataUpdated();
    void RemoveMember(const std::string& userId);
    void OnOpenUserInfo(const Ref<TeamMemberEntry>& entry);
    void OnKickPressed(const Ref<TeamMemberEntry>& entry);
    std::vector<TeamMemberRowViewData> MakeRows(const std::shared_ptr<TeamsData>& team, int& onlineCount);

    // The chat.
    using ChatEntry = std::shared_ptr<ChatEntryViewData>;
    void BindChat();
    void RebuildChat();
    /// Adds to a rebuilt chat the pushed lines that its history is too old to hold.
    void KeepPushedLines(const std::vector<ChatMessageEntry>& history, std::vector<ChatEntry>& kept);
    void TryAutoDonate(const ChatMessageEntry& record, const ChatEntryViewData& plea);
    std::string MyChatUserId() const;
    std::shared_ptr<UserFrameViewData> FrameOf(const std::shared_ptr<UserData>& user, bool mine,
                                               int& playerLevel) const;
    ChatEntry NewEntry(ChatEntryType type, int64_t id, std::shared_ptr<UserData> user) const;
    std::shared_ptr<UserData> HistoryAuthor(const ChatMessageEntry& record) const;
    ChatEntry TranslateMessage(int64_t id, int64_t time, std::shared_ptr<UserData> author,
                               const std::string& text) const;
    void FillPlea(ChatEntryViewData& entry, int64_t progress, int64_t target) const;
    ChatEntry TranslatePlea(const ChatMessageEntry& record) const;
    void TranslatePlea(const PleadUpdatedRequest& plea, ChatEntryViewData& entry) const;
    ChatEntry TranslateStatus(const ChatMessageEntry& record, std::shared_ptr<UserData> member) const;
    std::string StatusSentence(const char* key, const std::shared_ptr<UserData>& member) const;
    void OnChatMessagePushed(const OnChatMessageUpdateSignal& signal);
    void AddChatMessage(const ChatUpdatedRequest& message, bool local);
    void OnPleadPushed(const OnPleadUpdateSignal& signal);
    void CountHelp(const std::string& updater);
    void OnChatMemberAdded(const TeamMemberAddedSignal& signal);
    void OnChatMemberRemoved(const TeamMemberRemovedSignal& signal);
    void AddStatusLine(StatusChange change, const std::string& userId);
    void RenameOwnStatusLines();
    void RedrawOwnFrames();
    void OnChatLoading(const ChatMessagesLoadingSignal& signal);
    void CountUnreadMessages();
    /// Counts at the end of the frame, once however many lines arrive in it: a count goes through the whole chat.
    void CountUnreadMessagesSoon();
    Async<> CountUnreadAtEndOfFrame();
    void ShowChatInput(bool shown);
    void OnChatMessageChanged(const std::string& text);
    void OnSendMessagePressed(const std::shared_ptr<ChatInputViewData>& input);
    void OnRequestEnergyPressed();
    void OnDonatePressed(const ChatEntry& entry);
    void OnChatEntryPressed(const ChatEntry& entry);
    void ScrollChatTo(int index);
    void RefreshAgeTexts();
    void UpdateDonationShortcuts();
    /// Keeps `_pleas` in step with the chat: a line appended adds at most itself, any other change reads it again.
    void FollowPleas(CollectionChange change);
    std::string OnlineCountText() const;
    void UpdateChatOnlineCount();

    // Browsing and searching.
    void OnBrowseAnswer(bool success, std::shared_ptr<const std::vector<TeamsData>> teams, TeamsFilterType type);
    void OnSearchPressed(const std::string& text);
    void OnSearchAnswer(bool success, std::shared_ptr<const std::vector<TeamsData>> teams);
    void OnTeamEntryPressed(const std::shared_ptr<TeamEntryViewData>& row);
    void OnRefreshTeamsData() { UpdateTeamsData(_selectedTeamsFilterType, true); }
    void SendJoin(JoinAnswer answer);

    Inject<UiOrchestrator> _orchestrator;
    Inject<AlertService> _alertService;
    Inject<AlertController> _alertController;
    Inject<TeamsService> _teamsService;
    Inject<class TeamEventService> _teamEvents;
    Inject<TeamsSettings> _teamsSettings;
    Inject<PlayerCurrencyService> _currency;
    Inject<VipExperienceService> _vipExperience;
    Inject<PlayerExperienceService> _playerExperience;
    Inject<CurrentScreenType> _currentScreen;
    Inject<Library> _library;
    Inject<EventService> _eventService;
    Inject<AsyncProcessor> _async;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<SonderTelemetryService> _attribution;
    Inject<ConfigService> _configService;
    Inject<ConfigManifestService> _manifest;
    Inject<TeamHubCalls> _connection;
    Inject<IClock> _clock;
    Inject<TeamTournamentService> _teamTournament;
    Inject<DirectMessageService> _directMessages;
    Inject<UserFrames> _userFrames;

    TeamsWindowViewData _state;
    TeamsTabType _selectedTabType = TeamsTabType::None;
    bool _updateElements = false;
    bool _firstTime = true;
    std::shared_ptr<TeamsData> _myCurrentTeam;
    bool _shouldAutoJoin = false;
    bool _autoJoinLoading = false;
    bool _unlockListening = false;

    // The chat.
    /// Oldest first: the entries on screen.
    std::shared_ptr<ObservableCollection<ChatEntry>> _messages;
    /// The mates' lines that the hub brought, for the team `_pushedTeam`. A history that the server read before a
    /// line arrived lacks it, and the rebuild keeps it; a history newer than the line holds it already.
    std::vector<ChatUpdatedRequest> _pushedLines;
    int64_t _pushedTeam = 0;
    DateTime _lastTimeUpdatedMessageTime;
    /// The nearest pleas above and below the viewport that the player can help, as list indices; -1 for none.
    int _messageIdScrollUp = -1;
    int _messageIdScrollDown = -1;
    /// The pleas among `_messages`, by their indices there, so that a long chat is not walked for them each frame.
    std::vector<std::pair<int, ChatEntry>> _pleas;
    /// The first and last of `_messages` when `_pleas` was last brought up to date.
    ChatEntry _pleasFrom;
    ChatEntry _pleasTo;
    size_t _pleasOf = 0;
    /// The player's lines show at once under ids from -2 down, until the next history replaces them.
    int64_t _placeholderMessageCounter = -1;
    bool _autoDonateActive = false;
    bool _requestingEnergy = false;
    Async<> _unreadCount;

    // Browsing, searching and joining.
    TeamsFilterType _selectedTeamsFilterType = TeamsFilterType::Auto;
    std::array<std::vector<TeamsData>, 3> _teamsCache;
    std::array<DateTime, 3> _teamsCacheTimes{};
    std::vector<TeamsData> _teamsSearchCache;
    bool _searchInProgress = false;
    std::optional<TeamsData> _teamToJoin;

    // The create tab.
    void BindCreateTab();
    void SetEditViews();
    bool RequirementsAreMet() const;
    int64_t GetCreateTeamPrice() const;
    std::shared_ptr<TeamsData> FreshNewTeam() const;
    void ToggleNewTeamType();
    void RaiseNewTeamRequirement();
    void LowerNewTeamRequirement();
    void OnNewTeamBadgeChosen(const TeamBadgeChosenSignal& signal);
    void OnNewTeamRegionChosen(const RegionChosenSignal& signal);
    void CreateTeam();
    void OnTeamCreated(std::optional<SimpleServerResponseObject> reply, int64_t teamId);

    Inject<Countries> _countries;
    Inject<class ITeamBanners> _banners;
    std::shared_ptr<TeamsData> _newTeam = FreshNewTeam();
    std::string _tempDescription;
    int _ticketBracket = 0;
    bool _submitionInProgress = false;
    bool _isCreating = false;
    std::string _alreadyExistingTeamName;
};
